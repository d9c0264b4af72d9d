#include "distrib/noncentral_t_distribution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "distrib/argument_checks.h"
#include "distrib/argument_error.h"
#include "distrib/checked_math.h"
#include "distrib/real_power.h"
#include "distrib/special_functions.h"

namespace {

// The first Poisson index summed is this many standard deviations below the mean lambda.
constexpr long double kPoissonDeviations = 8.0L;
// The forward pass of the distribution function stops once the remaining weight times the
// largest remaining incomplete beta value is below this (half the library tolerance).
constexpr long double kForwardTolerance = 2.5E-12L;
// The Poisson indices are 32-bit integers, so lambda = delta^2 / 2 must stay below 2^31 - 1:
// |delta| below about 65536.
constexpr long double kMaxPoissonMean = 2147483647.0L;
constexpr long double kLnTwo = 0.693147180559945309417L;

// What the density and the distribution function share for one argument: the argument after
// reflection to a non-negative non-centrality d, the Poisson mean and the summation range.
struct PoissonSum {
  long double x;
  long double d;
  long double lambda;
  long double lnLambda;
  std::int32_t k;     // index where summation starts (the Poisson mode)
  std::int32_t kMin;  // lowest index summed
  long double sign;   // -1 below 0, +1 otherwise
  long double h;      // nu / 2
};

PoissonSum PreparePoissonSum(long double x, long double delta, long double nu) {
  PoissonSum sum{};
  sum.x = delta < 0.0L ? -x : x;
  sum.d = std::fabs(delta);
  sum.lambda = delta * delta / 2.0L;
  if (!(sum.lambda < kMaxPoissonMean)) {
    throw EArgumentError(
        "The non-centrality is too large: its square over 2 must be below 2147483647 (a "
        "magnitude below about 65536)");
  }
  sum.lnLambda = Ln(sum.lambda);
  sum.kMin = std::max(0, FloorToInt(sum.lambda - kPoissonDeviations * std::sqrt(sum.lambda)));
  sum.k = std::max(static_cast<std::int32_t>(std::nearbyint(sum.lambda)), sum.kMin);
  sum.sign = sum.x < 0.0L ? -1.0L : 1.0L;
  sum.h = nu / 2.0L;
  return sum;
}

// ln of the Poisson weight e^-lambda lambda^k / k! and of its companion
// e^-lambda lambda^k / (sqrt 2 Gamma(k + 3/2)).
long double LnPoissonWeight(const PoissonSum& sum, long double lnGammaKPlusOne) {
  return sum.k * sum.lnLambda - sum.lambda - lnGammaKPlusOne;
}
long double LnCompanionWeight(const PoissonSum& sum, long double lnGammaKPlusThreeHalves) {
  return sum.k * sum.lnLambda - sum.lambda - kLnTwo / 2.0L - lnGammaKPlusThreeHalves;
}

}  // namespace

tNon_central_t_distribution::tNon_central_t_distribution(long double degreesOfFreedom,
                                                         long double noncentrality) {
  ParameterCount = 2;
  DefineParameter(1, 0.0L, kInfinity);
  DefineParameter(2, -kInfinity, kInfinity);
  CentralT = std::make_unique<tT_distribution>(degreesOfFreedom);
  tNon_central_t_distribution::SetParameters(degreesOfFreedom, noncentrality, 0.0L);
}

bool tNon_central_t_distribution::SetParameters(long double p1, long double p2, long double p3) {
  const bool result = tDistribution::SetParameters(p1, p2, p3);
  DegreesOfFreedom = p1;
  Noncentrality = p2;
  CentralT->SetParameters(p1, 0.0L, 0.0L);
  return result;
}

// Phi(-d) + sum over j >= kMin of [ s p_j I_y(j + 1/2, h) + q_j I_y(j + 1, h) ], summed
// backward from the mode to kMin and then forward until the remaining Poisson weight can no
// longer move the sum. The incomplete beta values at neighbouring indices differ by the terms
// ga and gb, so only the two at the mode are evaluated in full.
long double tNon_central_t_distribution::CumulativeProbability(long double x) {
  CheckFinite(x, "The argument of the distribution function");
  if (NearlyEqual(0.0L, Noncentrality)) return CentralT->CumulativeProbability(x);
  if (!InSupport(x)) return tDistribution::CumulativeProbability(x);
  const PoissonSum sum = PreparePoissonSum(x, Noncentrality, DegreesOfFreedom);
  const long double lambda = sum.lambda;
  const long double h = sum.h;
  const long double s = sum.sign;
  const long double kk = sum.k;
  const long double x2 = sum.x * sum.x;
  const long double y = x2 / (x2 + DegreesOfFreedom);

  const long double lnGammaH = LnGamma(h);
  const long double lnGammaKPlusThreeHalves = LnGamma(kk + 1.5L);
  const long double pStart = 0.5L * Exp(LnPoissonWeight(sum, LnGamma(kk + 1.0L)));
  const long double qStart = sum.d / 2.0L * Exp(LnCompanionWeight(sum, lnGammaKPlusThreeHalves));
  const long double iaStart = IncompleteBeta(y, kk + 0.5L, h);
  const long double ibStart = IncompleteBeta(y, kk + 1.0L, h);
  const long double tail = RealPower(1.0L - y, h);
  const long double gaStart = Exp(LnGamma(kk + 0.5L + h) - lnGammaKPlusThreeHalves - lnGammaH) *
                              RealPower(y, kk + 0.5L) * tail;
  const long double gbStart =
      Exp(LnGamma(kk + 1.0L + h) - LnGamma(kk + 2.0L) - lnGammaH) * RealPower(y, kk + 1.0L) * tail;
  long double rem = 0.5L - pStart;
  long double f = 0.5L * (1.0L - IncompleteGamma(sum.d * sum.d / 2.0L, 0.5L)) +
                  s * pStart * iaStart + qStart * ibStart;

  long double p = pStart, q = qStart, ia = iaStart, ib = ibStart, ga = gaStart, gb = gbStart;
  for (std::int32_t j = sum.k - 1; j >= sum.kMin; --j) {
    const long double jj = j;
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
  for (std::int64_t j = std::int64_t{sum.k} + 1;; ++j) {
    const long double jj = j;
    p = p * lambda / jj;
    q = q * lambda / (jj + 0.5L);
    rem = rem - p;
    ia = ia - ga;
    ib = ib - gb;
    f = RequireFinite(f + s * p * ia + q * ib);
    ga = ga * y * (jj - 0.5L + h) / (jj + 0.5L);
    gb = gb * y * (jj + h) / (jj + 1.0L);
    if ((ia - ga) * rem < kForwardTolerance) break;
  }
  return Noncentrality < 0.0L ? 1.0L - f : f;
}

// The derivative of the distribution function's sum, term by term. A and B are half the
// x-derivatives of I_w(j + 1/2, h) and I_w(j + 1, h), w = x^2 / (x^2 + nu).
long double tNon_central_t_distribution::Density(long double x) {
  CheckFinite(x, "The argument of the density");
  if (NearlyEqual(0.0L, Noncentrality)) return CentralT->Density(x);
  if (!InSupport(x)) return 0.0L;
  PoissonSum sum = PreparePoissonSum(x, Noncentrality, DegreesOfFreedom);
  const long double nu = DegreesOfFreedom;
  const long double xr = sum.x;
  if (xr == 0.0L) sum.k = 0;
  const long double lambda = sum.lambda;
  const long double h = sum.h;
  const long double s = sum.sign;
  const long double kk = sum.k;
  const long double x2 = xr * xr;
  const long double spread = x2 + nu;
  const long double w = x2 / spread;

  const long double lnGammaH = LnGamma(h);
  long double p = Exp(LnPoissonWeight(sum, LnGamma(kk + 1.0L)));
  long double q = sum.d * Exp(LnCompanionWeight(sum, LnGamma(kk + 1.5L)));
  long double a;
  long double b;
  if (xr == 0.0L) {
    a = Exp(LnGamma(h + 0.5L) - LnGamma(0.5L) - lnGammaH - Ln(nu) / 2.0L);
    b = 0.0L;
  } else {
    const long double scale = xr * nu / (spread * spread);
    const long double tail = RealPower(1.0L - w, h - 1.0L);
    a = scale * Exp(LnGamma(kk + 0.5L + h) - LnGamma(kk + 0.5L) - lnGammaH) *
        RealPower(w, kk - 0.5L) * tail;
    b = scale * Exp(LnGamma(kk + 1.0L + h) - LnGamma(kk + 1.0L) - lnGammaH) * RealPower(w, kk) *
        tail;
  }
  const long double pStart = p, qStart = q, aStart = a, bStart = b;
  long double f = s * p * a + q * b;

  for (std::int32_t j = sum.k - 1; j >= sum.kMin; --j) {
    const long double jj = j;
    p = p * (jj + 1.0L) / lambda;
    q = q * (jj + 1.5L) / lambda;
    a = a * spread / x2 * (jj + 0.5L) / (jj + 0.5L + h);
    b = b * spread / x2 * (jj + 1.0L) / (jj + 1.0L + h);
    f = RequireFinite(f + s * p * a + q * b);
  }

  p = pStart, q = qStart, a = aStart, b = bStart;
  for (std::int64_t j = std::int64_t{sum.k} + 1;; ++j) {
    const long double jj = j;
    p = p * lambda / jj;
    q = q * lambda / (jj + 0.5L);
    a = a * x2 / spread * (jj - 0.5L + h) / (jj - 0.5L);
    b = b * x2 / spread * (jj + h) / jj;
    f = RequireFinite(f + s * p * a + q * b);
    if (std::fabs(q * b) < kTolerance) break;
  }
  return f;
}

bool tNon_central_t_distribution::HasMean() { return DegreesOfFreedom > 1.0L; }

bool tNon_central_t_distribution::HasVariance() { return DegreesOfFreedom > 2.0L; }

long double tNon_central_t_distribution::Mean() {
  const long double nu = DegreesOfFreedom;
  return Noncentrality * std::sqrt(nu / 2.0L) *
         Exp(LnGamma((nu - 1.0L) / 2.0L) - LnGamma(nu / 2.0L));
}

long double tNon_central_t_distribution::Variance() {
  const long double nu = DegreesOfFreedom;
  const long double mean = Mean();
  return Divide((Noncentrality * Noncentrality + 1.0L) * nu, nu - 2.0L) - mean * mean;
}
