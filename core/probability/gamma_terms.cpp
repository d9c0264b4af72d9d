#include "probability/gamma_terms.h"

#include <array>
#include <cmath>

#include "distrib/extended_math.h"

namespace {

constexpr ExtendedReal kHalfLnTwoPi = 0.918938533204672741780329736406L;
// From here on the asymptotic series below is accurate to 2e-21 (its next term at x = 15).
constexpr ExtendedReal kSeriesFrom = 15.0L;
// Below this, 1 + x computed directly carries no more relative error than x does.
constexpr ExtendedReal kLog1pFrom = -0.5L;
// Shifts by 1 that carry any x > 0 to kSeriesFrom.
constexpr int kMaxShifts = 15;
// B(2n) / (2n (2n - 1)) for n = 1..8, the coefficients of 1/x^(2n - 1) (Stirling's series,
// DLMF 5.11.1).
constexpr std::array<ExtendedReal, 8> kStirlingCoefficients = {
    1.0L / 12.0L,   -1.0L / 360.0L,      1.0L / 1260.0L, -1.0L / 1680.0L,
    1.0L / 1188.0L, -691.0L / 360360.0L, 1.0L / 156.0L,  -3617.0L / 122400.0L,
};

ExtendedReal StirlingSeries(ExtendedReal x) {
  const ExtendedReal inverseSquare = 1.0L / (x * x);
  ExtendedReal sum = 0.0L;
  for (auto c = kStirlingCoefficients.rbegin(); c != kStirlingCoefficients.rend(); ++c) {
    sum = sum * inverseSquare + *c;
  }
  return sum / x;
}

#if defined(__GLIBC__)
// glibc's ln Gamma to within an ulp or two, reentrant unlike lgammal, which sets the global
// signgam.
ExtendedReal RemainderBelowSeries(ExtendedReal x) {
  int sign = 0;
  return lgammal_r(x, &sign) - ((x - 0.5L) * ExtendedLog(x) - x + kHalfLnTwoPi);
}
#else
// Elsewhere, plain arithmetic: ln Gamma(x) = ln Gamma(x + 1) - ln x gives
// R(x) = R(x + 1) + (x + 1/2) ln(1 + 1/x) - 1, each step of order 1/(12 x^2) beyond the first
// few, so shifting x up to the series loses only roundings of such small terms.
ExtendedReal RemainderBelowSeries(ExtendedReal x) {
  ExtendedReal shifted = 0.0L;
  for (int i = 0; i < kMaxShifts && x < kSeriesFrom; ++i, x += 1.0L) {
    shifted += (x + 0.5L) * ExtendedLog1p(1.0L / x) - 1.0L;
  }
  return shifted + StirlingSeries(x);
}
#endif

// ln(1 + x), given both x and 1 + x computed apart: log1p of x while x is small, the logarithm of
// 1 + x once x is far enough below 0 that the rounding of x would grow in log1p.
ExtendedReal LnOnePlus(ExtendedReal x, ExtendedReal onePlusX) {
  return x > kLog1pFrom ? ExtendedLog1p(x) : ExtendedLog(onePlusX);
}

}  // namespace

ExtendedReal StirlingRemainder(ExtendedReal x) {
  return x < kSeriesFrom ? RemainderBelowSeries(x) : StirlingSeries(x);
}

// -(k ln(k / lambda) + lambda - k) - ln(2 pi k) / 2 - remainder(k): the deviance form, whose
// parts are of the order of (k - lambda)^2 / lambda instead of k ln k.
ExtendedReal LnPoissonWeight(ExtendedReal k, ExtendedReal lambda) {
  if (k == 0.0L) return -lambda;
  const ExtendedReal u = (k - lambda) / lambda;
  const ExtendedReal deviance = k * ExtendedLog1p(u) - lambda * u;
  return -deviance - 0.5L * ExtendedLog(k) - kHalfLnTwoPi - StirlingRemainder(k);
}

// With Stirling's formula for both: -(k + 1) ln(1 + 1/(2(k + 1))) - ln(k + 1)/2 + 1/2 plus the
// difference of the remainders.
ExtendedReal LnGammaRatioHalf(ExtendedReal k) {
  const ExtendedReal x = k + 1.0L;
  return -x * ExtendedLog1p(0.5L / x) - 0.5L * ExtendedLog(x) + 0.5L + StirlingRemainder(x) -
         StirlingRemainder(x + 0.5L);
}

// ln Gamma(a + b) - ln Gamma(a) - ln Gamma(b) by Stirling's formula is
// a ln((a + b)/a) + b ln((a + b)/b) + ln(ab / (a + b))/2 - ln(2 pi)/2 + remainders; the powers of
// y and 1 - y join the first two terms as a ln(y (a + b) / a) + b ln((1 - y)(a + b) / b). Near
// the mean, where those logarithms are small and their multipliers large, they are taken as
// log1p of D/a and -D/b, D = y b - (1 - y) a, which is exact there; away from it, where D/a or
// -D/b nears -1 and log1p would magnify the rounding of its argument, as logarithms of the
// products.
ExtendedReal LnBetaPowerTerm(ExtendedReal y, ExtendedReal yComplement, ExtendedReal a,
                             ExtendedReal b) {
  const ExtendedReal d = y * b - yComplement * a;
  const ExtendedReal sum = a + b;
  return a * LnOnePlus(d / a, y * sum / a) + b * LnOnePlus(-d / b, yComplement * sum / b) +
         0.5L * ExtendedLog(a * b / sum) - kHalfLnTwoPi + StirlingRemainder(sum) -
         StirlingRemainder(a) - StirlingRemainder(b);
}
