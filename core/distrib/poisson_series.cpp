/*
 * Derives, from nu and delta, the Poisson mean, the summation range and the start weights and ln
 * Gamma ratios used by the non-central t sums. The shared ln Gamma values are computed once and
 * reused across fields. PoissonMeanFits must hold before MakePoissonSeries is called, because the
 * indices are 32-bit.
 */
#include "distrib/poisson_series.h"

#include <algorithm>
#include <cmath>

#include "distrib/checked_math.h"
#include "distrib/extended_math.h"
#include "distrib/real_power.h"

namespace {

// The first Poisson index summed is this many standard deviations below the mean lambda.
constexpr ExtendedReal kPoissonDeviations = 8.0L;
constexpr ExtendedReal kMaxPoissonMean = 2147483647.0L;
constexpr ExtendedReal kLnTwo = 0.693147180559945309417L;

ExpFactor MakeExpFactor(ExtendedReal ln) { return {ln, ExtendedExp(ln)}; }

}  // namespace

bool PoissonMeanFits(ExtendedReal delta) { return delta * delta / 2.0L < kMaxPoissonMean; }

PoissonSeries MakePoissonSeries(ExtendedReal nu, ExtendedReal delta) {
  PoissonSeries s{};
  s.d = std::fabs(delta);
  s.lambda = delta * delta / 2.0L;
  s.lnLambda = Ln(s.lambda);
  // Example: lambda = 100 gives 100 - 8 × 10 = 20, so kMin = 20 and k = 100. lambda = 4 gives 4 -
  // 16 < 0, so kMin = 0.
  s.kMin = std::max(0, FloorToInt(s.lambda - kPoissonDeviations * std::sqrt(s.lambda)));
  // k is lambda rounded to the nearest integer, but never below kMin.
  s.k = std::max(static_cast<std::int32_t>(std::nearbyint(s.lambda)), s.kMin);
  s.h = nu / 2.0L;
  // P(1/2, d^2 / 2) is the standard normal probability within d of 0, so half of its complement is
  // the lower tail below -d.
  s.lowerTail = 0.5L * (1.0L - IncompleteGamma(s.d * s.d / 2.0L, 0.5L));

  const ExtendedReal k = s.k;
  const ExtendedReal lnGammaH = LnGamma(s.h);
  const ExtendedReal lnGammaKOne = LnGamma(k + 1.0L);
  const ExtendedReal lnGammaKThreeHalves = LnGamma(k + 1.5L);
  s.halfShape = {LnGamma(k + 0.5L), lnGammaH, LnGamma(k + 0.5L + s.h)};
  s.wholeShape = {lnGammaKOne, lnGammaH, LnGamma(k + 1.0L + s.h)};
  s.poissonWeight = Exp(k * s.lnLambda - s.lambda - lnGammaKOne);
  // ln 2 / 2 supplies the 1 / sqrt 2 of the companion weight.
  s.companionWeight = Exp(k * s.lnLambda - s.lambda - kLnTwo / 2.0L - lnGammaKThreeHalves);
  s.gaFactor = MakeExpFactor(s.halfShape.sum - lnGammaKThreeHalves - lnGammaH);
  s.gbFactor = MakeExpFactor(s.wholeShape.sum - LnGamma(k + 2.0L) - lnGammaH);
  s.aFactor = MakeExpFactor(s.halfShape.sum - s.halfShape.a - lnGammaH);
  s.bFactor = MakeExpFactor(s.wholeShape.sum - s.wholeShape.a - lnGammaH);
  return s;
}
