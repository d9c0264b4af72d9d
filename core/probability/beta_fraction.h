#pragma once

#include "distrib/extended_real.h"

// The regularized incomplete beta I_y(a, b) together with its step
// I_y(a, b) - I_y(a + 1, b) = y^a (1 - y)^b / (a B(a, b)), to extended accuracy, for 0 < y < 1
// and a, b > 0 (y and 1 - y both given), with a bound on the value's error. The continued
// fraction (modified Lentz method: Numerical Recipes, 3rd edition, sections 5.2 and 6.4) is
// taken on whichever side of the mean converges; near the mean, with b the smaller shape, it is
// taken at a larger b and the difference added up term by term. Raises EMathError if the fraction
// has not converged after a number of passes far beyond what its convergence rate needs.
struct BetaWithStep {
  ExtendedReal value;
  ExtendedReal step;
  ExtendedReal error;  // |value - I_y(a, b)| is at most this
};
BetaWithStep IncompleteBetaWithStep(ExtendedReal y, ExtendedReal yComplement, ExtendedReal a,
                                    ExtendedReal b);
