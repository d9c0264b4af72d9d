#include "probability/noncentrality_start.h"

#include <cmath>

#include "distrib/extended_math.h"

namespace {

constexpr ExtendedReal kInverseSqrtTwoPi = 0.398942280401432677939946059934L;

// The standard normal quantile by a rational approximation (absolute error below 4.5e-4; M.
// Abramowitz and I. A. Stegun, Handbook of Mathematical Functions, 1964, formula 26.2.23), which
// is all a starting point needs.
ExtendedReal ApproximateNormalQuantile(ExtendedReal p) {
  constexpr ExtendedReal c0 = 2.515517L, c1 = 0.802853L, c2 = 0.010328L;
  constexpr ExtendedReal d1 = 1.432788L, d2 = 0.189269L, d3 = 0.001308L;
  const ExtendedReal tail = p < 0.5L ? p : 1.0L - p;
  const ExtendedReal s = std::sqrt(-2.0L * ExtendedLog(tail));
  const ExtendedReal x =
      s - (c0 + c1 * s + c2 * s * s) / (1.0L + d1 * s + d2 * s * s + d3 * s * s * s);
  return p < 0.5L ? -x : x;
}

}  // namespace

NoncentralityStart ApproximateNoncentrality(ExtendedReal df, ExtendedReal t, ExtendedReal q) {
  const ExtendedReal z = ApproximateNormalQuantile(q);
  const ExtendedReal sigma = std::sqrt(1.0L + t * t / (2.0L * df));
  return {t * (1.0L - 1.0L / (4.0L * df)) - z * sigma,
          -kInverseSqrtTwoPi * ExtendedExp(-z * z / 2.0L) / sigma};
}
