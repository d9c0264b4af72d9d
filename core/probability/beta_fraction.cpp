#include "probability/beta_fraction.h"

#include <cmath>
#include <limits>

#include "distrib/extended_math.h"
#include "distrib/math_error.h"
#include "probability/gamma_terms.h"

namespace {

constexpr ExtendedReal kEpsilon = std::numeric_limits<ExtendedReal>::epsilon();
// Stands in for a zero denominator in the modified Lentz method.
constexpr ExtendedReal kTiny = 1.0e-4000L;
// The fraction needs of the order of sqrt(max(a, b)) passes near the mean and fewer elsewhere;
// this many more means it is not converging.
constexpr ExtendedReal kPassesPerRootShape = 40.0L;
constexpr ExtendedReal kMinimumPasses = 200.0L;
// How many standard deviations from the beta distribution's mean the fraction converges fast
// enough.
constexpr ExtendedReal kClearOfMean = 4.0L;
// Roundings of order 1 that the value carries: the fraction stops at epsilon, the exponential
// and the Stirling terms add a few each.
constexpr ExtendedReal kRoundings = 64.0L;

ExtendedReal NonZero(ExtendedReal x) { return std::fabs(x) < kTiny ? kTiny : x; }

// The continued fraction of I_x(a, b) x^-a (1 - x)^-b a B(a, b), even and odd steps together,
// by the modified Lentz method. Its first denominator 1 - (a + b) x / (a + 1) is taken as
// (a (1 - x) + 1 - b x) / (a + 1), from 1 - x given: near x = 1 with a large the direct
// difference would lose as many digits as 1 - x has zeros.
ExtendedReal BetaContinuedFraction(ExtendedReal x, ExtendedReal xComplement, ExtendedReal a,
                                   ExtendedReal b) {
  const ExtendedReal sum = a + b;
  ExtendedReal c = 1.0L;
  ExtendedReal d = 1.0L / NonZero((a * xComplement + 1.0L - b * x) / (a + 1.0L));
  ExtendedReal h = d;
  const ExtendedReal maxPasses = kMinimumPasses + kPassesPerRootShape * std::sqrt(sum);
  for (ExtendedReal m = 1.0L; m <= maxPasses; m += 1.0L) {
    const ExtendedReal twoM = 2.0L * m;
    ExtendedReal aa = m * (b - m) * x / ((a + twoM - 1.0L) * (a + twoM));
    d = 1.0L / NonZero(1.0L + aa * d);
    c = NonZero(1.0L + aa / c);
    h *= d * c;
    aa = -(a + m) * (sum + m) * x / ((a + twoM) * (a + twoM + 1.0L));
    d = 1.0L / NonZero(1.0L + aa * d);
    c = NonZero(1.0L + aa / c);
    const ExtendedReal change = d * c;
    h *= change;
    if (std::fabs(change - 1.0L) < kEpsilon) return h;
  }
  throw EMathError("The incomplete beta continued fraction did not converge");
}

// The relative error of the power term y^a (1 - y)^b / B(a, b): its logarithm carries the
// roundings of its largest parts, y b and (1 - y) a, and of its two logarithms times a and b,
// a ln(y (a + b) / a) and b ln((1 - y)(a + b) / b), which far from the mean (y small against
// a / (a + b), as for a t of 331 on 998 df) are the larger.
// shape |ln(y (a + b) / shape)|: one of the power term's logarithms times its shape. At y = 0
// (a t of 0) the power term is exactly 0 and carries no rounding, where the logarithm would be
// infinite and the bound, 0 times it, NaN.
ExtendedReal ScaledLogarithm(ExtendedReal shape, ExtendedReal y, ExtendedReal sum) {
  return y > 0.0L ? shape * std::fabs(ExtendedLog(y * sum / shape)) : 0.0L;
}

ExtendedReal PowerTermError(ExtendedReal y, ExtendedReal yComplement, ExtendedReal a,
                            ExtendedReal b) {
  const ExtendedReal sum = a + b;
  const ExtendedReal logarithms = ScaledLogarithm(a, y, sum) + ScaledLogarithm(b, yComplement, sum);
  return kEpsilon * (kRoundings + 4.0L * (y * b + yComplement * a) + 4.0L * logarithms);
}

// I_y(a, b) from the continued fraction on whichever side of the switch-over point converges,
// with a bound on its error. Each of the fraction's denominators, of the order of 1 - x for its
// argument x, is formed from parts of order 1, so the fraction carries roundings magnified by
// 1 / (1 - x): some 1e-12 at a = 5e7, x = 1 - 1e-7.
BetaWithStep ByContinuedFraction(ExtendedReal y, ExtendedReal yComplement, ExtendedReal a,
                                 ExtendedReal b, ExtendedReal power) {
  const ExtendedReal powerError = PowerTermError(y, yComplement, a, b);
  if (y < (a + 1.0L) / (a + b + 2.0L)) {
    const ExtendedReal value = power / a * BetaContinuedFraction(y, yComplement, a, b);
    return {value, power / a, value * (powerError + 4.0L * kEpsilon / yComplement)};
  }
  const ExtendedReal fraction = power / b * BetaContinuedFraction(yComplement, y, b, a);
  const ExtendedReal value = 1.0L - fraction;
  return {value, power / a,
          kEpsilon * kRoundings * value + fraction * (powerError + 4.0L * kEpsilon / y)};
}

// How far b must grow for y to lie kClearOfMean standard deviations beyond the mean of the beta
// distribution, with a much larger than b: (1 - Y) (a + b) is then nearly a gamma variate of
// shape b, which must reach u = (1 - y)(a + b) plus kClearOfMean of its standard deviations.
// 0 when y already lies that far out.
ExtendedReal ShapeShift(ExtendedReal yComplement, ExtendedReal a, ExtendedReal b) {
  if (!(b < a)) return 0.0L;
  const ExtendedReal u = yComplement * (a + b);
  if (std::fabs(u - b) >= kClearOfMean * std::sqrt(b)) return 0.0L;
  const ExtendedReal root = kClearOfMean / 2.0L + std::sqrt(kClearOfMean * kClearOfMean / 4.0L + u);
  return std::ceil(root * root - b);
}

}  // namespace

// Near the mean with a the larger shape, where y is near 1 and the fraction loses digits, I_y(a, b)
// comes instead from I_y(a, b + m), m whole and large enough that it is 1 less a small
// correction there, less the steps I_y(a, b + k + 1) - I_y(a, b + k)
// = y^a (1 - y)^(b + k) / ((b + k) B(a, b + k)) for k below m, each the last times
// (1 - y)(a + b + k - 1) / (b + k).
BetaWithStep IncompleteBetaWithStep(ExtendedReal y, ExtendedReal yComplement, ExtendedReal a,
                                    ExtendedReal b) {
  const ExtendedReal power = ExtendedExp(LnBetaPowerTerm(y, yComplement, a, b));
  const ExtendedReal shift = ShapeShift(yComplement, a, b);
  if (shift == 0.0L) return ByContinuedFraction(y, yComplement, a, b, power);
  const ExtendedReal shifted = b + shift;
  const BetaWithStep far = ByContinuedFraction(
      y, yComplement, a, shifted, ExtendedExp(LnBetaPowerTerm(y, yComplement, a, shifted)));
  ExtendedReal term = power / b;
  ExtendedReal steps = term;
  for (ExtendedReal k = 1.0L; k < shift; k += 1.0L) {
    term *= yComplement * (a + b + k - 1.0L) / (b + k);
    steps += term;
  }
  // Each step adds a rounding or two of the sum, which far and steps nearly cancel.
  const ExtendedReal relative = PowerTermError(y, yComplement, a, b);
  return {far.value - steps, power / a,
          far.error + relative * steps + 2.0L * (shift + 2.0L) * kEpsilon * (far.value + steps)};
}
