#include "probability/gamma_terms.h"

#include <array>
#include <cmath>

#include "distrib/extended_math.h"

namespace {

constexpr long double kHalfLnTwoPi = 0.918938533204672741780329736406L;
// From here on the asymptotic series below is accurate to 2e-21 (its next term at x = 15);
// below it ln Gamma is small enough that taking it directly loses nothing.
constexpr long double kSeriesFrom = 15.0L;
// B(2n) / (2n (2n - 1)) for n = 1..8, the coefficients of 1/x^(2n - 1).
constexpr std::array<long double, 8> kStirlingCoefficients = {
    1.0L / 12.0L,   -1.0L / 360.0L,      1.0L / 1260.0L, -1.0L / 1680.0L,
    1.0L / 1188.0L, -691.0L / 360360.0L, 1.0L / 156.0L,  -3617.0L / 122400.0L,
};

long double DirectLnGamma(long double x) {
  int sign = 0;
  return lgammal_r(x, &sign);  // reentrant, unlike lgammal, which sets the global signgam
}

}  // namespace

long double StirlingRemainder(long double x) {
  if (x < kSeriesFrom) return DirectLnGamma(x) - ((x - 0.5L) * ExtendedLog(x) - x + kHalfLnTwoPi);
  const long double inverseSquare = 1.0L / (x * x);
  long double sum = 0.0L;
  for (auto c = kStirlingCoefficients.rbegin(); c != kStirlingCoefficients.rend(); ++c) {
    sum = sum * inverseSquare + *c;
  }
  return sum / x;
}

// -(k ln(k / lambda) + lambda - k) - ln(2 pi k) / 2 - remainder(k): the deviance form, whose
// parts are of the order of (k - lambda)^2 / lambda instead of k ln k.
long double LnPoissonWeight(long double k, long double lambda) {
  if (k == 0.0L) return -lambda;
  const long double u = (k - lambda) / lambda;
  const long double deviance = k * ExtendedLog1p(u) - lambda * u;
  return -deviance - 0.5L * ExtendedLog(k) - kHalfLnTwoPi - StirlingRemainder(k);
}

// With Stirling's formula for both: -(k + 1) ln(1 + 1/(2(k + 1))) - ln(k + 1)/2 + 1/2 plus the
// difference of the remainders.
long double LnGammaRatioHalf(long double k) {
  const long double x = k + 1.0L;
  return -x * ExtendedLog1p(0.5L / x) - 0.5L * ExtendedLog(x) + 0.5L + StirlingRemainder(x) -
         StirlingRemainder(x + 0.5L);
}

// ln Gamma(a + b) - ln Gamma(a) - ln Gamma(b) by Stirling's formula is
// a ln((a + b)/a) + b ln((a + b)/b) + ln(ab / (a + b))/2 - ln(2 pi)/2 + remainders; the powers of
// y and 1 - y join the first two terms as log1p of D/a and -D/b, D = y b - (1 - y) a, which is
// small exactly where the term is large.
long double LnBetaPowerTerm(long double y, long double yComplement, long double a, long double b) {
  const long double d = y * b - yComplement * a;
  const long double sum = a + b;
  return a * ExtendedLog1p(d / a) + b * ExtendedLog1p(-d / b) + 0.5L * ExtendedLog(a * b / sum) -
         kHalfLnTwoPi + StirlingRemainder(sum) - StirlingRemainder(a) - StirlingRemainder(b);
}
