#pragma once

#include <limits>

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

// What the value may be off by, relative: the continued fraction stops at epsilon, and the power
// term in front of it carries a few roundings of terms of order 1. A hundred epsilons, some
// 1e-17, leave room to spare; tests/probability/error_bounds_test.cpp measures the worst.
inline constexpr ExtendedReal kIncompleteBetaRelativeError =
    100.0L * std::numeric_limits<ExtendedReal>::epsilon();
