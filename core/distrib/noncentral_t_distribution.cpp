#include "distrib/noncentral_t_distribution.h"

#include <cmath>
#include <cstdint>

#include "distrib/argument_checks.h"
#include "distrib/argument_error.h"
#include "distrib/checked_math.h"
#include "distrib/real_power.h"
#include "distrib/special_functions.h"

namespace {

// The forward pass of the distribution function stops once the remaining weight times the
// largest remaining incomplete beta value is below this (half the library tolerance).
constexpr ExtendedReal kForwardTolerance = 2.5E-12L;

// scale exp(lnFactor) y^a z^b, multiplied in that order. Where exp(lnFactor) alone overflows
// (nu and delta both large, say nu = 20000 and delta = 300) the product is taken through
// logarithms instead of failing.
ExtendedReal ScaledPowers(ExtendedReal scale, const ExpFactor& factor, ExtendedReal y,
                          ExtendedReal a, ExtendedReal z, ExtendedReal b) {
  if (std::isfinite(factor.value)) return scale * factor.value * RealPower(y, a) * RealPower(z, b);
  if ((y == 0.0L && a > 0.0L) || (z == 0.0L && b > 0.0L)) return 0.0L;
  return scale * Exp(factor.ln + a * Ln(y) + b * Ln(z));
}

// True when no addend smaller in magnitude than bound can change sum: adding twice the bound
// in either direction already rounds back to sum.
bool CannotChange(ExtendedReal bound, ExtendedReal sum) {
  return sum + 2.0L * bound == sum && sum - 2.0L * bound == sum;
}

}  // namespace

tNon_central_t_distribution::tNon_central_t_distribution(ExtendedReal degreesOfFreedom,
                                                         ExtendedReal noncentrality) {
  ParameterCount = 2;
  DefineParameter(1, 0.0L, kInfinity);
  DefineParameter(2, -kInfinity, kInfinity);
  CentralT = std::make_unique<tT_distribution>(degreesOfFreedom);
  tNon_central_t_distribution::SetParameters(degreesOfFreedom, noncentrality, 0.0L);
}

bool tNon_central_t_distribution::SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3) {
  const bool result = tDistribution::SetParameters(p1, p2, p3);
  DegreesOfFreedom = p1;
  Noncentrality = p2;
  CentralT->SetParameters(p1, 0.0L, 0.0L);
  SeriesConstants.reset();
  if (!NearlyEqual(0.0L, p2) && PoissonMeanFits(p2)) SeriesConstants = MakePoissonSeries(p1, p2);
  return result;
}

const PoissonSeries& tNon_central_t_distribution::Series() const {
  if (!SeriesConstants) {
    throw EArgumentError(
        "The non-centrality is too large: its square over 2 must be below 2147483647 (a "
        "magnitude below about 65536)");
  }
  return *SeriesConstants;
}

// Phi(-d) + sum over j >= kMin of [ s p_j I_y(j + 1/2, h) + q_j I_y(j + 1, h) ], summed
// backward from the Poisson mode k to kMin and then forward until the remaining Poisson weight
// can no longer move the sum. Incomplete beta values at neighbouring indices differ by the
// terms ga and gb, so only the two at the mode are evaluated in full.
ExtendedReal tNon_central_t_distribution::CumulativeProbability(ExtendedReal x) {
  CheckFinite(x, "The argument of the distribution function");
  if (NearlyEqual(0.0L, Noncentrality)) return CentralT->CumulativeProbability(x);
  if (!InSupport(x)) return tDistribution::CumulativeProbability(x);
  const PoissonSeries& series = Series();
  const ExtendedReal xr = Noncentrality < 0.0L ? -x : x;
  const ExtendedReal s = xr < 0.0L ? -1.0L : 1.0L;
  const ExtendedReal lambda = series.lambda;
  const ExtendedReal h = series.h;
  const ExtendedReal k = series.k;
  const ExtendedReal x2 = xr * xr;
  const ExtendedReal y = x2 / (x2 + DegreesOfFreedom);

  const ExtendedReal pStart = 0.5L * series.poissonWeight;
  const ExtendedReal qStart = series.d / 2.0L * series.companionWeight;
  const ExtendedReal iaStart = IncompleteBeta(y, k + 0.5L, h, series.halfShape);
  const ExtendedReal ibStart = IncompleteBeta(y, k + 1.0L, h, series.wholeShape);
  const ExtendedReal gaStart = ScaledPowers(1.0L, series.gaFactor, y, k + 0.5L, 1.0L - y, h);
  const ExtendedReal gbStart = ScaledPowers(1.0L, series.gbFactor, y, k + 1.0L, 1.0L - y, h);
  ExtendedReal rem = 0.5L - pStart;
  ExtendedReal f = series.lowerTail + s * pStart * iaStart + qStart * ibStart;

  ExtendedReal p = pStart, q = qStart, ia = iaStart, ib = ibStart, ga = gaStart, gb = gbStart;
  for (std::int32_t j = series.k - 1; j >= series.kMin; --j) {
    const ExtendedReal jj = j;
    p = p * (jj + 1.0L) / lambda;
    q = q * (jj + 1.5L) / lambda;
    rem = rem - p;
    if (y > 0.0L) {
      ga = ga * (jj + 1.5L) / (jj + 0.5L + h) / y;
      gb = gb * (jj + 2.0L) / (jj + 1.0L + h) / y;
    }
    ia = ia + ga;
    ib = ib + gb;
    f = RequireFinite(f + s * p * ia + q * ib);
  }

  p = pStart, q = qStart, ia = iaStart, ib = ibStart, ga = gaStart, gb = gbStart;
  for (std::int64_t j = std::int64_t{series.k} + 1;; ++j) {
    const ExtendedReal jj = j;
    p = p * lambda / jj;
    q = q * lambda / (jj + 0.5L);
    rem = rem - p;
    ia = ia - ga;
    ib = ib - gb;
    f = RequireFinite(f + s * p * ia + q * ib);
    ga = ga * y * (jj - 0.5L + h) / (jj + 0.5L);
    gb = gb * y * (jj + h) / (jj + 1.0L);
    if ((ia - ga) * rem < kForwardTolerance) break;
    // Beyond the mode p and q only shrink while |Ia| and |Ib| stay at most 1, so once p + q can
    // no longer move F no later term can either. For a very large lambda the remaining weight can
    // settle on a rounding floor above the tolerance (the weights carry LnGamma's error), and
    // the test above would then run for millions of passes that leave F exactly as it is.
    if (CannotChange(p + q, f)) break;
  }
  return Noncentrality < 0.0L ? 1.0L - f : f;
}

// The derivative of the distribution function's sum, term by term. A and B are half the
// x-derivatives of I_w(j + 1/2, h) and I_w(j + 1, h), w = x^2 / (x^2 + nu).
ExtendedReal tNon_central_t_distribution::Density(ExtendedReal x) {
  CheckFinite(x, "The argument of the density");
  if (NearlyEqual(0.0L, Noncentrality)) return CentralT->Density(x);
  if (!InSupport(x)) return 0.0L;
  if (x == 0.0L) return DensityAtZero();
  const PoissonSeries& series = Series();
  const ExtendedReal nu = DegreesOfFreedom;
  const ExtendedReal xr = Noncentrality < 0.0L ? -x : x;
  const ExtendedReal s = xr < 0.0L ? -1.0L : 1.0L;
  const ExtendedReal lambda = series.lambda;
  const ExtendedReal h = series.h;
  const ExtendedReal k = series.k;
  const ExtendedReal x2 = xr * xr;
  const ExtendedReal spread = x2 + nu;
  const ExtendedReal w = x2 / spread;

  ExtendedReal p = series.poissonWeight;
  ExtendedReal q = series.d * series.companionWeight;
  const ExtendedReal scale = xr * nu / (spread * spread);
  ExtendedReal a = ScaledPowers(scale, series.aFactor, w, k - 0.5L, 1.0L - w, h - 1.0L);
  ExtendedReal b = ScaledPowers(scale, series.bFactor, w, k, 1.0L - w, h - 1.0L);
  const ExtendedReal pStart = p, qStart = q, aStart = a, bStart = b;
  ExtendedReal f = s * p * a + q * b;

  for (std::int32_t j = series.k - 1; j >= series.kMin; --j) {
    const ExtendedReal jj = j;
    p = p * (jj + 1.0L) / lambda;
    q = q * (jj + 1.5L) / lambda;
    a = a * spread / x2 * (jj + 0.5L) / (jj + 0.5L + h);
    b = b * spread / x2 * (jj + 1.0L) / (jj + 1.0L + h);
    f = RequireFinite(f + s * p * a + q * b);
  }

  p = pStart, q = qStart, a = aStart, b = bStart;
  for (std::int64_t j = std::int64_t{series.k} + 1;; ++j) {
    const ExtendedReal jj = j;
    p = p * lambda / jj;
    q = q * lambda / (jj + 0.5L);
    a = a * x2 / spread * (jj - 0.5L + h) / (jj - 0.5L);
    b = b * x2 / spread * (jj + h) / jj;
    f = RequireFinite(f + s * p * a + q * b);
    if (std::fabs(q * b) < kTolerance) break;
  }
  return f;
}

// At x = 0 the sum starts at index 0 and every term but the first vanishes (B and the forward
// factor w are 0), leaving e^-lambda times the central t density at 0.
ExtendedReal tNon_central_t_distribution::DensityAtZero() const {
  const PoissonSeries& series = Series();
  const ExtendedReal h = series.h;
  const ExtendedReal p = Exp(0.0L * series.lnLambda - series.lambda - LnGamma(1.0L));
  const ExtendedReal a =
      Exp(LnGamma(h + 0.5L) - LnGamma(0.5L) - LnGamma(h) - Ln(DegreesOfFreedom) / 2.0L);
  return p * a;
}

bool tNon_central_t_distribution::HasMean() { return DegreesOfFreedom > 1.0L; }

bool tNon_central_t_distribution::HasVariance() { return DegreesOfFreedom > 2.0L; }

ExtendedReal tNon_central_t_distribution::Mean() {
  CheckCondition(!HasMean(), kNoMean);
  const ExtendedReal nu = DegreesOfFreedom;
  return Noncentrality * std::sqrt(nu / 2.0L) *
         Exp(LnGamma((nu - 1.0L) / 2.0L) - LnGamma(nu / 2.0L));
}

ExtendedReal tNon_central_t_distribution::Variance() {
  CheckCondition(!HasVariance(), kNoVariance);
  const ExtendedReal nu = DegreesOfFreedom;
  const ExtendedReal mean = Mean();
  return Divide((Noncentrality * Noncentrality + 1.0L) * nu, nu - 2.0L) - mean * mean;
}
