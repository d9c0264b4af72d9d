#pragma once

#include "distrib/extended_real.h"

// The regularized incomplete beta I_y(a, b) together with its step
// I_y(a, b) - I_y(a + 1, b) = y^a (1 - y)^b / (a B(a, b)), to long double accuracy, for
// 0 < y < 1 and a, b > 0 (y and 1 - y both given). The continued fraction is taken on whichever
// side of the mean converges; it raises EMathError if it has not converged after a number of
// passes far beyond what its convergence rate needs.
struct BetaWithStep {
  ExtendedReal value;
  ExtendedReal step;
};
BetaWithStep IncompleteBetaWithStep(ExtendedReal y, ExtendedReal yComplement, ExtendedReal a,
                                    ExtendedReal b);
