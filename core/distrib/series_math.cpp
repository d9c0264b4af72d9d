#include "distrib/series_math.h"

#include <array>
#include <cmath>
#include <limits>

#include "distrib/math_error.h"

namespace {

using Limits = std::numeric_limits<ExtendedReal>;

// ln 2 to 60 digits, and split in two: kLn2High is its first 49 bits, so k * kLn2High is exact
// for every |k| below 2^15 even in a 64-bit significand, and kLn2Low is the remainder to 50 digits
// (ln 2 - kLn2High, computed in decimal), which carries the bits a single constant would round off.
constexpr ExtendedReal kLn2 = 0.693147180559945309417232121458176568075500134360255254120680L;
constexpr ExtendedReal kLn2High = 0x1.62e42fefa39ep-1L;
constexpr ExtendedReal kLn2Low = 1.6885250050761978067903960567749852552541206800095e-15L;
constexpr ExtendedReal kSqrtHalf = 0.707106781186547524400844362104849039284835937688474036588340L;
constexpr ExtendedReal kInverseSqrtPi =
    0.564189583547756286948079451560772585844050629328998856844086L;

// exp(x) is infinite above the logarithm of the largest value and zero below that of half the
// smallest subnormal.
constexpr ExtendedReal kExpOverflow = Limits::max_exponent * kLn2;
constexpr ExtendedReal kExpUnderflow = (Limits::min_exponent - Limits::digits - 1) * kLn2;

// exp(r) for |r| <= ln 2 / 2 is taken as (exp(r / 2^8))^(2^8), and the Taylor series of exp(s)
// for |s| < 0.00136 needs terms up to s^11 / 11! for an error below 1e-40.
constexpr int kSquarings = 8;
constexpr int kTaylorDegree = 11;

// Sums of series stop when a term no longer changes the sum; these only bound the loops. The
// atanh series of the logarithm needs 22 terms for a 113-bit significand at |s| = 0.1716; the
// series of erf up to x = 2 about 60; the continued fraction of erfc from x = 2 about 120.
constexpr int kMaxAtanhTerms = 60;
constexpr int kMaxErfTerms = 200;
constexpr int kMaxFractionTerms = 1000;
// Below this erfc is 1 - erf, at a cost of at most 2.3 decimal digits (erfc(2) = 0.0047);
// above it the continued fraction converges in a reasonable number of terms.
constexpr ExtendedReal kErfcSeriesEnd = 2.0L;
// The modified Lentz method (Numerical Recipes, 3rd edition, section 5.2): a denominator this
// small is replaced by it, to go on past a zero.
constexpr ExtendedReal kLentzTiny = 1e-4000L;
constexpr ExtendedReal kInverseLn2 = 1.44269504088896340735992468100189213742664595415298593413545L;

// The series' divisors as reciprocals, rounded once at compile time, so that a term costs a
// multiplication: software floating point, as in the web build, divides several times slower.
constexpr auto kOddReciprocals = [] {
  std::array<ExtendedReal, kMaxErfTerms> reciprocals{};
  for (int j = 0; j < kMaxErfTerms; ++j) reciprocals[j] = 1.0L / (2 * j + 1);
  return reciprocals;
}();
constexpr auto kInverseFactorials = [] {
  std::array<ExtendedReal, kTaylorDegree + 1> inverses{};
  ExtendedReal factorial = 1.0L;
  for (int j = 0; j <= kTaylorDegree; ++j) {
    factorial *= j > 0 ? j : 1;
    inverses[j] = 1.0L / factorial;
  }
  return inverses;
}();

// 2 atanh(s) with s = f / (2 + f) is log(1 + f), for f in [sqrt(1/2) - 1, sqrt(2) - 1).
ExtendedReal Log1pNearZero(ExtendedReal f) {
  const ExtendedReal s = f / (2.0L + f);
  const ExtendedReal s2 = s * s;
  ExtendedReal power = s;
  ExtendedReal sum = s;
  for (int j = 1; j < kMaxAtanhTerms; ++j) {
    power *= s2;
    const ExtendedReal next = sum + power * kOddReciprocals[j];
    if (next == sum) return 2.0L * sum;
    sum = next;
  }
  throw EMathError("The logarithm's series did not converge");
}

// erf(x) = (2 / sqrt(pi)) x exp(-x^2) sum (2x^2)^n / (1 3 5 ... (2n + 1)), every term positive.
ExtendedReal ErfBySeries(ExtendedReal x) {
  const ExtendedReal twoSquare = 2.0L * x * x;
  ExtendedReal term = 1.0L;
  ExtendedReal sum = 1.0L;
  for (int n = 1; n < kMaxErfTerms; ++n) {
    term *= twoSquare * kOddReciprocals[n];
    const ExtendedReal next = sum + term;
    if (next == sum) return 2.0L * kInverseSqrtPi * x * SeriesExp(-x * x) * sum;
    sum = next;
  }
  throw EMathError("The series of erf did not converge");
}

// exp(-x^2) without the rounding of x^2: x = high + low with high of 20 fractional bits, so
// high^2 is exact for the x this file passes (2 <= x < 2^8).
ExtendedReal ExpOfMinusSquare(ExtendedReal x) {
  constexpr int kHighBits = 20;
  const ExtendedReal high = std::ldexp(std::trunc(std::ldexp(x, kHighBits)), -kHighBits);
  const ExtendedReal low = x - high;
  return SeriesExp(-high * high) * SeriesExp(-low * (x + high));
}

// erfc(x) = exp(-x^2) / sqrt(pi) / (x + (1/2) / (x + (2/2) / (x + (3/2) / (x + ...)))).
ExtendedReal ErfcByFraction(ExtendedReal x) {
  ExtendedReal value = x;
  ExtendedReal c = x;
  ExtendedReal d = 0.0L;
  for (int j = 1; j < kMaxFractionTerms; ++j) {
    const ExtendedReal a = j / 2.0L;
    d = x + a * d;
    if (d == 0.0L) d = kLentzTiny;
    d = 1.0L / d;
    c = x + a / c;
    if (c == 0.0L) c = kLentzTiny;
    const ExtendedReal step = c * d;
    value *= step;
    if (std::fabs(step - 1.0L) <= Limits::epsilon())
      return kInverseSqrtPi * ExpOfMinusSquare(x) / value;
  }
  throw EMathError("The continued fraction of erfc did not converge");
}

}  // namespace

ExtendedReal SeriesExp(ExtendedReal x) {
  if (std::isnan(x)) return x;
  if (x > kExpOverflow) return Limits::infinity();
  if (x < kExpUnderflow) return 0.0L;
  // Rounding x / ln 2 a little differently only moves r a little past ln 2 / 2.
  const ExtendedReal k = std::nearbyint(x * kInverseLn2);
  const ExtendedReal r = (x - k * kLn2High) - k * kLn2Low;
  const ExtendedReal s = std::ldexp(r, -kSquarings);
  // exp(s) - 1 = s (1/1! + s (1/2! + s (1/3! + ...))), kept as such through the squarings
  // ((1 + e)^2 = 1 + e (2 + e)), so that each adds one rounding instead of doubling the error.
  ExtendedReal sum = kInverseFactorials[kTaylorDegree];
  for (int j = kTaylorDegree - 1; j >= 1; --j) sum = sum * s + kInverseFactorials[j];
  ExtendedReal excess = s * sum;
  for (int j = 0; j < kSquarings; ++j) excess *= 2.0L + excess;
  return std::ldexp(1.0L + excess, static_cast<int>(k));
}

ExtendedReal SeriesLog(ExtendedReal x) {
  if (std::isnan(x) || x < 0.0L) return Limits::quiet_NaN();
  if (x == 0.0L) return -Limits::infinity();
  if (std::isinf(x)) return x;
  int exponent = 0;
  ExtendedReal m = std::frexp(x, &exponent);
  if (m < kSqrtHalf) {
    m *= 2.0L;
    --exponent;
  }
  const ExtendedReal k = exponent;
  return k * kLn2High + (k * kLn2Low + Log1pNearZero(m - 1.0L));
}

ExtendedReal SeriesLog1p(ExtendedReal x) {
  if (std::isnan(x) || x < -1.0L) return Limits::quiet_NaN();
  if (x == -1.0L) return -Limits::infinity();
  if (std::isinf(x)) return x;
  if (x >= kSqrtHalf - 1.0L && x < 2.0L * kSqrtHalf - 1.0L) return Log1pNearZero(x);
  const ExtendedReal u = 1.0L + x;
  // u - 1 is exact; what x had beyond it changes the logarithm by about (x - (u - 1)) / u.
  return SeriesLog(u) + (x - (u - 1.0L)) / u;
}

ExtendedReal SeriesErfc(ExtendedReal x) {
  if (std::isnan(x)) return x;
  if (x < 0.0L) return 2.0L - SeriesErfc(-x);
  if (x < kErfcSeriesEnd) return 1.0L - ErfBySeries(x);
  if (std::isinf(x)) return 0.0L;
  return ErfcByFraction(x);
}

ExtendedReal SeriesPowerOfTen(int exponent) {
  unsigned remaining =
      exponent < 0 ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
  ExtendedReal result = 1.0L;
  ExtendedReal factor = 10.0L;
  while (remaining != 0) {
    if (remaining & 1u) result *= factor;
    remaining >>= 1;
    if (remaining != 0) factor *= factor;
  }
  return exponent < 0 ? 1.0L / result : result;
}
