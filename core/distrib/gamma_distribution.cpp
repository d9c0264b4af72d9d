#include "distrib/gamma_distribution.h"

#include <cmath>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"
#include "distrib/real_power.h"
#include "distrib/special_functions.h"

namespace {

// Above this shape the distribution function uses the Wilson-Hilferty approximation.
constexpr ExtendedReal kWilsonHilfertyShape = 500.0L;
constexpr ExtendedReal kOneThird = 1.0L / 3.0L;

}  // namespace

tGamma_distribution::tGamma_distribution(ExtendedReal shape, ExtendedReal rate) {
  ParameterCount = 2;
  DefineParameter(1, 0.0L, kInfinity);
  DefineParameter(2, 0.0L, kInfinity);
  tGamma_distribution::SetParameters(shape, rate, 0.0L);
}

bool tGamma_distribution::SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3) {
  const bool result = tDistribution::SetParameters(p1, p2, p3);
  Shape = p1;
  Rate = p2;
  LogDensityConstant = Shape * Ln(Rate) - LnGamma(Shape);
  SupportLower = 0.0L;
  SupportUpper = kInfinity;
  return result;
}

// Below shape 1 the density is infinite at 0, so 0 is left out of the support.
bool tGamma_distribution::InSupport(ExtendedReal x) {
  if (Shape >= 1.0L) return tDistribution::InSupport(x);
  return tDistribution::InSupport(x) && x > 0.0L;
}

ExtendedReal tGamma_distribution::Density(ExtendedReal x) {
  CheckFinite(x, "The argument of the density");
  if (InSupport(x) && x > 0.0L) return Exp(Ln(x) * (Shape - 1.0L) + LogDensityConstant - Rate * x);
  if (NearlyEqual(1.0L, Shape) && x == 0.0L) return Rate;
  return 0.0L;
}

ExtendedReal tGamma_distribution::CumulativeProbability(ExtendedReal x) {
  CheckFinite(x, "The argument of the distribution function");
  if (!InSupport(x)) {
    // 0 lies outside the support below shape 1; the general definition would then call this
    // function again with the same argument without end.
    if (x <= SupportLower) return 0.0L;
    return tDistribution::CumulativeProbability(x);
  }
  if (Shape <= kWilsonHilfertyShape) return IncompleteGamma(Rate * x, Shape);
  const ExtendedReal c = RealPower(Rate * x / Shape, kOneThird) - 1.0L + 1.0L / (9.0L * Shape);
  const ExtendedReal p = IncompleteGamma(4.5L * Shape * c * c, 0.5L);
  return c >= 0.0L ? (1.0L + p) / 2.0L : (1.0L - p) / 2.0L;
}

ExtendedReal tGamma_distribution::Mean() { return Shape / Rate; }

ExtendedReal tGamma_distribution::Variance() { return Shape / (Rate * Rate); }
