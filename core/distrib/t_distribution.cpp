/*
 * Student's t distribution with a real number of degrees of freedom. SetParameters stores nu and
 * caches the log of the density's normalising constant, and Density and CumulativeProbability read
 * both, so SetParameters must have run first; the constructor does this. The distribution function
 * comes from the incomplete beta. Above 1000 degrees of freedom it comes from the incomplete gamma
 * form of the normal instead.
 */
#include "distrib/t_distribution.h"

#include <cmath>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"
#include "distrib/special_functions.h"

namespace {

constexpr ExtendedReal kPi = 3.14159265358979323851L;
// Above this many degrees of freedom the distribution function is the normal one.
constexpr ExtendedReal kNormalApproximationDf = 1000.0L;

}  // namespace

tT_distribution::tT_distribution(ExtendedReal degreesOfFreedom) {
  ParameterCount = 1;
  DefineParameter(1, 0.0L, kInfinity);
  // Qualified, so this class's own version runs and sets the cached constant; only p1 is read, and
  // the returned flag is dropped.
  tT_distribution::SetParameters(degreesOfFreedom, 0.0L, 0.0L);
}

bool tT_distribution::SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3) {
  const bool result = tDistribution::SetParameters(p1, p2, p3);
  const ExtendedReal nu = p1;
  DegreesOfFreedom = nu;
  // Log of Gamma((nu+1)/2) / (Gamma(nu/2) sqrt(nu pi)), computed whatever the base class returned.
  // For nu = 1 this is 0 - ln sqrt(pi) - ln(pi)/2 = -ln pi, so the density at 0 is 1/pi.
  LogDensityConstant = LnGamma((nu + 1.0L) / 2.0L) - LnGamma(nu / 2.0L) - Ln(nu * kPi) / 2.0L;
  return result;
}

ExtendedReal tT_distribution::Density(ExtendedReal x) {
  CheckFinite(x, "The argument of the density");
  if (!InSupport(x)) return 0.0L;
  const ExtendedReal nu = DegreesOfFreedom;
  // (nu / (x² + nu))^((nu+1)/2) is the kernel (1 + x²/nu)^(-(nu+1)/2), taken through logarithms so
  // that the power of a large ratio is never formed.
  return Exp(Ln(nu / (x * x + nu)) * (nu + 1.0L) / 2.0L + LogDensityConstant);
}

ExtendedReal tT_distribution::CumulativeProbability(ExtendedReal x) {
  CheckFinite(x, "The argument of the distribution function");
  if (!InSupport(x)) return tDistribution::CumulativeProbability(x);
  const ExtendedReal nu = DegreesOfFreedom;
  if (nu > kNormalApproximationDf) {
    // P(x²/2, 1/2) = P(|Z| < |x|) for a standard normal Z, so half of it is added to or taken from
    // 1/2 by the sign of x.
    const ExtendedReal p = IncompleteGamma(x * x / 2.0L, 0.5L);
    return x > 0.0L ? (1.0L + p) / 2.0L : (1.0L - p) / 2.0L;
  }
  // I_(nu/(nu+x²))(nu/2, 1/2) is P(|T| > |x|), whose half lies in each tail; at x = 0 the argument
  // is 1, i = 1 and the result is 1/2.
  const ExtendedReal i = IncompleteBeta(nu / (nu + x * x), nu / 2.0L, 0.5L);
  return x >= 0.0L ? 1.0L - i / 2.0L : i / 2.0L;
}

bool tT_distribution::HasMean() { return DegreesOfFreedom > 1.0L; }

bool tT_distribution::HasVariance() { return DegreesOfFreedom > 2.0L; }

ExtendedReal tT_distribution::Mean() {
  CheckCondition(!HasMean(), kNoMean);
  return 0.0L;
}

ExtendedReal tT_distribution::Variance() {
  CheckCondition(!HasVariance(), kNoVariance);
  return DegreesOfFreedom / (DegreesOfFreedom - 2.0L);
}
