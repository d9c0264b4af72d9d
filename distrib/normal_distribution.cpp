/*
 * Implements the normal law: SetParameters caches the standard deviation, the log of the density's
 * constant factor and the sampling bound, which Density, CumulativeProbability and RandomVariate
 * then read. The distribution function uses P(z^2/2, 1/2) = erf(|z|/sqrt 2), adding half of it to
 * 0.5 or subtracting it by the sign of z.
 */
#include "distrib/normal_distribution.h"

#include <cmath>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"
#include "distrib/special_functions.h"
#include "distrib/uniform_random.h"

namespace {

constexpr long double kTwoPi = 6.28318530717958647703L;
constexpr long double kE = 2.71828182845904523536L;

}  // namespace

tNormal_distribution::tNormal_distribution(long double mean, long double variance) {
  ParameterCount = 2;
  DefineParameter(1, -kInfinity, kInfinity);
  DefineParameter(2, 0.0L, kInfinity);
  tNormal_distribution::SetParameters(mean, variance, 0.0L);
}

bool tNormal_distribution::SetParameters(long double p1, long double p2, long double p3) {
  const bool result = tDistribution::SetParameters(p1, p2, p3);
  MeanValue = p1;
  VarianceValue = p2;
  Sigma = SquareRoot(p2);
  // ln of 1 / sqrt(2 pi variance); for variance 1 this is about -0.919.
  LogDensityConstant = -(Ln(kTwoPi) + Ln(p2)) / 2.0L;
  // sqrt(2/e), about 0.858, is the maximum of |x| exp(-x^2/4) and bounds the standard variate
  // before scaling.
  RatioBound = SquareRoot(2.0L / kE);
  return result;
}

long double tNormal_distribution::Density(long double x) {
  CheckFinite(x, "The argument of the density");
  if (!InSupport(x)) return 0.0L;
  const long double deviation = x - MeanValue;
  return Exp(LogDensityConstant - deviation * deviation / (2.0L * VarianceValue));
}

long double tNormal_distribution::CumulativeProbability(long double x) {
  CheckFinite(x, "The argument of the distribution function");
  if (!InSupport(x)) return tDistribution::CumulativeProbability(x);
  const long double z = (x - MeanValue) / Sigma;
  // For z = 1, P(0.5, 0.5) is about 0.6827, giving 0.5 + 0.3413 = 0.8413.
  const long double p = IncompleteGamma(z * z / 2.0L, 0.5L);
  return z >= 0.0L ? 0.5L + 0.5L * p : 0.5L - 0.5L * p;
}

long double tNormal_distribution::Mean() { return MeanValue; }

long double tNormal_distribution::Variance() { return VarianceValue; }

// Ratio of uniforms with a quick acceptance bound inside the region and a quick rejection bound
// outside it, so that the logarithm is needed only for points between the two.
long double tNormal_distribution::RandomVariate() {
  for (;;) {
    const long double u = UniformRandom();
    const long double v = UniformRandom();
    const long double x = (2.0L * v - 1.0L) * RatioBound / u;
    const long double x2 = x * x;
    // The exact test is x^2 <= -4 ln u; the polynomial accepts beneath it and 2/u - 2u rejects
    // above it.
    if (x2 <= 6.0L - 8.0L * u + 2.0L * u * u || (x2 < 2.0L / u - 2.0L * u && x2 <= -4.0L * Ln(u))) {
      return Sigma * x + MeanValue;
    }
  }
}
