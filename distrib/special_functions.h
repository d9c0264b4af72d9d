#pragma once

// Special functions behind the distribution classes. All work in extended precision; their
// accuracy against Boost.Math is measured by tests/distrib/special_functions_accuracy_test.cpp.

// ln Gamma(x) for x > 0 by the six-term Lanczos series with gamma = 5: absolute error about
// 2e-10 over the range the library uses. No argument check: x <= 0 either evaluates the same
// formula or raises EMathError where it divides by zero or takes the logarithm of x <= 0.
long double LnGamma(long double x);

// Regularized lower incomplete gamma P(a, x) (x first, then the shape a). Series below
// x = a + 1, continued fraction for Q from there on; both stop at the library tolerance. The
// continued fractions here and below raise EMathError when they do not converge.
long double IncompleteGamma(long double x, long double a);
long double GammaSeries(long double x, long double a);
long double GammaContinuedFraction(long double x, long double a);

// Regularized incomplete beta I_x(a, b) by its continued fraction, with the symmetry
// I_x(a, b) = 1 - I_(1-x)(b, a) above the mean. Any arithmetic failure inside the computation
// gives 1, by design of the routine's callers.
long double IncompleteBeta(long double x, long double a, long double b);

// ln Gamma of a, b and a + b, for callers that evaluate several incomplete beta functions with
// shapes they already know; the result is the same, bit for bit, as IncompleteBeta's.
struct BetaLnGammas {
  long double a;
  long double b;
  long double sum;
};
long double IncompleteBeta(long double x, long double a, long double b,
                           const BetaLnGammas& lnGammas);
long double BetaContinuedFraction(long double x, long double a, long double b);
