/*
 * Normal distribution from mean and variance. SetParameters caches sigma and the logarithm of the
 * density's normalising factor, and Density and CumulativeProbability read both, so parameters
 * must be set before either is called. The distribution function is derived from the incomplete
 * gamma function.
 */
#include "distrib/normal_distribution.h"

#include <cmath>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"
#include "distrib/special_functions.h"

namespace {

constexpr ExtendedReal kTwoPi = 6.28318530717958647703L;

}  // namespace

tNormal_distribution::tNormal_distribution(ExtendedReal mean, ExtendedReal variance) {
  ParameterCount = 2;
  DefineParameter(1, -kInfinity, kInfinity);
  DefineParameter(2, 0.0L, kInfinity);
  tNormal_distribution::SetParameters(mean, variance, 0.0L);
}

bool tNormal_distribution::SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3) {
  const bool result = tDistribution::SetParameters(p1, p2, p3);
  MeanValue = p1;
  VarianceValue = p2;
  Sigma = SquareRoot(p2);
  // ln(1 / sqrt(2 pi variance)), so Density needs a single Exp.
  LogDensityConstant = -(Ln(kTwoPi) + Ln(p2)) / 2.0L;
  return result;
}

ExtendedReal tNormal_distribution::Density(ExtendedReal x) {
  CheckFinite(x, "The argument of the density");
  if (!InSupport(x)) return 0.0L;
  const ExtendedReal deviation = x - MeanValue;
  return Exp(LogDensityConstant - deviation * deviation / (2.0L * VarianceValue));
}

ExtendedReal tNormal_distribution::CumulativeProbability(ExtendedReal x) {
  CheckFinite(x, "The argument of the distribution function");
  if (!InSupport(x)) return tDistribution::CumulativeProbability(x);
  const ExtendedReal z = (x - MeanValue) / Sigma;
  // P(1/2, z^2 / 2) is the probability of lying within |z| sigma of the mean. Half of it is added
  // to or taken from 0.5 by the sign of z. Example: z = 1 gives p ≈ 0.6827 and a result of ≈
  // 0.8413.
  const ExtendedReal p = IncompleteGamma(z * z / 2.0L, 0.5L);
  return z >= 0.0L ? 0.5L + 0.5L * p : 0.5L - 0.5L * p;
}

ExtendedReal tNormal_distribution::Mean() { return MeanValue; }

ExtendedReal tNormal_distribution::Variance() { return VarianceValue; }
