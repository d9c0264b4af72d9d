#pragma once

#include "distrib/extended_real.h"

// Special functions behind the distribution classes. All work in extended precision; their
// accuracy against Boost.Math is measured by
// tests/core/distrib/special_functions_accuracy_test.cpp.

// ln Gamma(x) for x > 0 by the six-term Lanczos series with gamma = 5: absolute error about
// 2e-10 over the range the library uses. No argument check: x <= 0 either evaluates the same
// formula or raises EMathError where it divides by zero or takes the logarithm of x <= 0.
ExtendedReal LnGamma(ExtendedReal x);

// Regularized lower incomplete gamma P(a, x) (x first, then the shape a). Series below
// x = a + 1, continued fraction for Q from there on; both stop at the library tolerance. The
// continued fractions here and below raise EMathError when they do not converge.
ExtendedReal IncompleteGamma(ExtendedReal x, ExtendedReal a);
ExtendedReal GammaSeries(ExtendedReal x, ExtendedReal a);
ExtendedReal GammaContinuedFraction(ExtendedReal x, ExtendedReal a);

// Regularized incomplete beta I_x(a, b) by its continued fraction, with the symmetry
// I_x(a, b) = 1 - I_(1-x)(b, a) above the mean. Any arithmetic failure inside the computation
// gives 1, by design of the routine's callers.
ExtendedReal IncompleteBeta(ExtendedReal x, ExtendedReal a, ExtendedReal b);

// ln Gamma of a, b and a + b, for callers that evaluate several incomplete beta functions with
// shapes they already know; the result is the same, bit for bit, as IncompleteBeta's.
struct BetaLnGammas {
  ExtendedReal a;
  ExtendedReal b;
  ExtendedReal sum;
};
ExtendedReal IncompleteBeta(ExtendedReal x, ExtendedReal a, ExtendedReal b,
                            const BetaLnGammas& lnGammas);
ExtendedReal BetaContinuedFraction(ExtendedReal x, ExtendedReal a, ExtendedReal b);
