#pragma once

// The regularized incomplete beta I_y(a, b) together with its step
// I_y(a, b) - I_y(a + 1, b) = y^a (1 - y)^b / (a B(a, b)), to long double accuracy, for
// 0 < y < 1 and a, b > 0 (y and 1 - y both given). The continued fraction is taken on whichever
// side of the mean converges; it raises EMathError if it has not converged after a number of
// passes far beyond what its convergence rate needs.
struct BetaWithStep {
  long double value;
  long double step;
};
BetaWithStep IncompleteBetaWithStep(long double y, long double yComplement, long double a,
                                    long double b);
