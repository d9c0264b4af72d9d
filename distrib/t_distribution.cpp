#include "distrib/t_distribution.h"

#include <cmath>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"
#include "distrib/real_power.h"
#include "distrib/special_functions.h"
#include "distrib/uniform_random.h"

namespace {

constexpr long double kPi = 3.14159265358979323851L;
// Above this many degrees of freedom the distribution function is the normal one.
constexpr long double kNormalApproximationDf = 1000.0L;
// ln of the largest extended value is about 11356.5; beyond this the direct form of the
// ratio-of-uniforms bound overflows although the bound itself is near sqrt(2/e).
constexpr long double kLargestSafeLnPower = 11356.0L;

// Half-width of the ratio-of-uniforms rectangle for nu >= 1: the maximum of
// |x| (1 + x^2/nu)^(-(nu + 1)/4). The direct product of powers overflows extended precision
// from about nu = 5300 on, so large nu take the same quantity through logarithms.
long double RatioOfUniformsBound(long double nu) {
  if ((nu + 1.0L) / 4.0L * Ln(nu + 1.0L) < kLargestSafeLnPower) {
    return RealPower(nu - 1.0L, (nu - 1.0L) / 4.0L) * SquareRoot(2.0L * nu) /
           RealPower(nu + 1.0L, (nu + 1.0L) / 4.0L);
  }
  return Exp((nu - 1.0L) / 4.0L * Ln(nu - 1.0L) + Ln(2.0L * nu) / 2.0L -
             (nu + 1.0L) / 4.0L * Ln(nu + 1.0L));
}

// A point uniform in the unit disc, drawn by rejection from the enclosing square.
void DrawInUnitDisc(long double& a, long double& b) {
  do {
    a = 2.0L * UniformRandom() - 1.0L;
    b = 2.0L * UniformRandom() - 1.0L;
  } while (a * a + b * b > 1.0L);
}

}  // namespace

tT_distribution::tT_distribution(long double degreesOfFreedom) {
  ParameterCount = 1;
  DefineParameter(1, 0.0L, kInfinity);
  NormalSource = std::make_unique<tNormal_distribution>(0.0L, 1.0L);
  GammaSource = std::make_unique<tGamma_distribution>(degreesOfFreedom / 2.0L, 1.0L);
  tT_distribution::SetParameters(degreesOfFreedom, 0.0L, 0.0L);
}

bool tT_distribution::SetParameters(long double p1, long double p2, long double p3) {
  const bool result = tDistribution::SetParameters(p1, p2, p3);
  const long double nu = p1;
  DegreesOfFreedom = nu;
  LogDensityConstant = LnGamma((nu + 1.0L) / 2.0L) - LnGamma(nu / 2.0L) - Ln(nu * kPi) / 2.0L;
  if (nu >= 1.0L) {
    RatioBound = RatioOfUniformsBound(nu);
  } else {
    RatioBound = SquareRoot(nu / 2.0L);
    GammaSource->SetParameters(nu / 2.0L, 1.0L, 0.0L);
  }
  return result;
}

long double tT_distribution::Density(long double x) {
  CheckFinite(x, "The argument of the density");
  if (!InSupport(x)) return 0.0L;
  const long double nu = DegreesOfFreedom;
  return Exp(Ln(nu / (x * x + nu)) * (nu + 1.0L) / 2.0L + LogDensityConstant);
}

long double tT_distribution::CumulativeProbability(long double x) {
  CheckFinite(x, "The argument of the distribution function");
  if (!InSupport(x)) return tDistribution::CumulativeProbability(x);
  const long double nu = DegreesOfFreedom;
  if (nu > kNormalApproximationDf) {
    const long double p = IncompleteGamma(x * x / 2.0L, 0.5L);
    return x > 0.0L ? (1.0L + p) / 2.0L : (1.0L - p) / 2.0L;
  }
  const long double i = IncompleteBeta(nu / (nu + x * x), nu / 2.0L, 0.5L);
  return x >= 0.0L ? 1.0L - i / 2.0L : i / 2.0L;
}

bool tT_distribution::HasMean() { return DegreesOfFreedom > 1.0L; }

bool tT_distribution::HasVariance() { return DegreesOfFreedom > 2.0L; }

long double tT_distribution::Mean() {
  CheckCondition(!HasMean(), kNoMean);
  return 0.0L;
}

long double tT_distribution::Variance() {
  CheckCondition(!HasVariance(), kNoVariance);
  return DegreesOfFreedom / (DegreesOfFreedom - 2.0L);
}

long double tT_distribution::RandomVariate() {
  const long double nu = DegreesOfFreedom;
  if (nu == 1.0L || nu == 3.0L) {
    long double a;
    long double b;
    DrawInUnitDisc(a, b);
    if (nu == 1.0L) return Divide(b, a);
    return std::sqrt(3.0L) * b / (a + 1.0L);
  }
  if (nu > 1.0L) {
    // Ratio of uniforms over the rectangle of half-width RatioBound.
    for (;;) {
      const long double u = UniformRandom();
      const long double x = (2.0L * UniformRandom() - 1.0L) * RatioBound / u;
      if (x * x <= nu * (RealPower(u, -4.0L / (nu + 1.0L)) - 1.0L)) return x;
    }
  }
  // Z over the square root of a chi-square variate divided by nu; RatioBound = sqrt(nu / 2).
  const long double z = NormalSource->RandomVariate();
  const long double g = GammaSource->RandomVariate();
  return RatioBound * z / SquareRoot(g);
}
