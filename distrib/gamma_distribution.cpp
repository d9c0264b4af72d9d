#include "distrib/gamma_distribution.h"

#include <cmath>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"
#include "distrib/real_power.h"
#include "distrib/special_functions.h"
#include "distrib/uniform_random.h"

namespace {

constexpr long double kE = 2.71828182845904523536L;
// Above this shape the distribution function uses the Wilson-Hilferty approximation.
constexpr long double kWilsonHilfertyShape = 500.0L;
constexpr long double kOneThird = 1.0L / 3.0L;

}  // namespace

tGamma_distribution::tGamma_distribution(long double shape, long double rate) {
  ParameterCount = 2;
  DefineParameter(1, 0.0L, kInfinity);
  DefineParameter(2, 0.0L, kInfinity);
  tGamma_distribution::SetParameters(shape, rate, 0.0L);
}

bool tGamma_distribution::SetParameters(long double p1, long double p2, long double p3) {
  const bool result = tDistribution::SetParameters(p1, p2, p3);
  Shape = p1;
  Rate = p2;
  LogDensityConstant = Shape * Ln(Rate) - LnGamma(Shape);
  SupportLower = 0.0L;
  SupportUpper = kInfinity;
  if (Shape > 1.0L) {
    // Lower and upper v-bounds of the ratio-of-uniforms region, variate shifted by its mode.
    const long double s = SquareRoot(2.0L * Shape - 1.0L);
    const long double mode = Shape - 1.0L;
    DrawConstant1 = (1.0L - s) * SquareRoot(Exp(mode * (Ln(Shape - s) - Ln(mode)) + s - 1.0L));
    DrawConstant2 = (1.0L + s) * SquareRoot(Exp(mode * (Ln(Shape + s) - Ln(mode)) - s - 1.0L));
  } else if (Shape < 1.0L) {
    DrawConstant1 = (kE + Shape) / kE;
    DrawConstant2 = 1.0L / Shape;
  }
  return result;
}

// Below shape 1 the density is infinite at 0, so 0 is left out of the support.
bool tGamma_distribution::InSupport(long double x) {
  if (Shape >= 1.0L) return tDistribution::InSupport(x);
  return tDistribution::InSupport(x) && x > 0.0L;
}

long double tGamma_distribution::Density(long double x) {
  CheckFinite(x, "The argument of the density");
  if (InSupport(x) && x > 0.0L) return Exp(Ln(x) * (Shape - 1.0L) + LogDensityConstant - Rate * x);
  if (NearlyEqual(1.0L, Shape) && x == 0.0L) return Rate;
  return 0.0L;
}

long double tGamma_distribution::CumulativeProbability(long double x) {
  CheckFinite(x, "The argument of the distribution function");
  if (!InSupport(x)) {
    // 0 lies outside the support below shape 1; the general definition would then call this
    // function again with the same argument without end.
    if (x <= SupportLower) return 0.0L;
    return tDistribution::CumulativeProbability(x);
  }
  if (Shape <= kWilsonHilfertyShape) return IncompleteGamma(Rate * x, Shape);
  const long double c = RealPower(Rate * x / Shape, kOneThird) - 1.0L + 1.0L / (9.0L * Shape);
  const long double p = IncompleteGamma(4.5L * Shape * c * c, 0.5L);
  return c >= 0.0L ? (1.0L + p) / 2.0L : (1.0L - p) / 2.0L;
}

long double tGamma_distribution::Mean() { return Shape / Rate; }

long double tGamma_distribution::Variance() { return Shape / (Rate * Rate); }

long double tGamma_distribution::RandomVariate() {
  long double variate;
  if (Shape == 1.0L) {
    variate = -Ln(UniformRandom());
  } else if (Shape > 1.0L) {
    variate = DrawAboveOne();
  } else {
    variate = DrawBelowOne();
  }
  return variate / Rate;
}

// Ratio of uniforms around the mode, with quick acceptance and rejection bounds.
long double tGamma_distribution::DrawAboveOne() const {
  const long double mode = Shape - 1.0L;
  for (;;) {
    const long double u = UniformRandom();
    const long double v = UniformRandom();
    const long double x = (DrawConstant1 + v * (DrawConstant2 - DrawConstant1)) / u;
    const long double h = x + mode;
    const long double k = -2.0L * u * u + 8.0L * u - 6.0L;
    const long double x2 = x * x;
    const bool quickAccept = x >= 0.0L ? -x2 * (x + h) >= k * h * h : -x2 >= k * h;
    if (quickAccept) return x + mode;
    const bool quickReject =
        x >= 0.0L ? -u * x2 <= (2.0L * u * u - 2.0L) * h : -u * x2 <= (2.0L * u * u - 2.0L) * mode;
    if (quickReject || h <= 0.0L) continue;
    if (x + 2.0L * Ln(u) <= mode * Ln(x / mode + 1.0L)) return x + mode;
  }
}

// Rejection from a mixture of a power and an exponential piece (the GS method).
long double tGamma_distribution::DrawBelowOne() const {
  const long double b = DrawConstant1;
  for (;;) {
    const long double u = UniformRandom();
    const long double p = b * u;
    const long double v = UniformRandom();
    if (p <= 1.0L) {
      const long double x = RealPower(p, DrawConstant2);
      if (-x >= Ln(v)) return x;
    } else {
      const long double x = -Ln((b - p) * DrawConstant2);
      if (v <= RealPower(x, Shape - 1.0L)) return x;
    }
  }
}
