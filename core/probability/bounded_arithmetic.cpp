#include "probability/bounded_arithmetic.h"

#include <cmath>
#include <limits>

#include "distrib/extended_math.h"

namespace {

constexpr ExtendedReal kPercent = 100;
constexpr ExtendedReal kEpsilon = std::numeric_limits<ExtendedReal>::epsilon();
constexpr ExtendedReal kInverseSqrtTwoPi = 0.398942280401432677939946059934L;

// A few roundings of value: one for the operation itself, the rest for the few long double
// operations inside erfc and exp, whose results are good to an epsilon or two.
ExtendedReal Roundings(ExtendedReal value) { return 4.0L * kEpsilon * std::fabs(value); }

// Student's t density is f(0) (1 + t²/df)^(-(df + 1)/2), and f(0) is at most 1/sqrt(2 pi) =
// 0.3989...; the margin to 0.4 more than covers the rounding of the power.
constexpr ExtendedReal kLargestTDensity = 0.4L;

}  // namespace

// By the density at the end of t's range nearer 0, where it is largest, times the error.
ExtendedReal TailErrorFromT(ExtendedReal df, ExtendedReal t, ExtendedReal tError) {
  if (tError == 0) return 0;
  const ExtendedReal nearest = std::fmax(std::fabs(t) - tError, 0.0L);
  // The core's own exponential and log1p, which keep the extended range in the page too.
  const ExtendedReal decay = ExtendedExp(-(df + 1) / 2 * ExtendedLog1p(nearest * nearest / df));
  return kLargestTDensity * decay * tError;
}

// How far an error in the observed value t can move the root delta of F(t; delta) = q. Implicitly
// d delta / d t = E[S phi(tS - delta)] / E[phi(tS - delta)], S = sqrt(chi2_df / df): a mean of S
// weighted by phi(tS - delta), which lies between the peak of S's density (near 1, spread
// 1/sqrt(2 df)) and delta / t (spread 1/|t|); as for two normal curves, near their
// precision-weighted mean (2 df + delta t) / (2 df + t²). Twice that, and one more, leaves room
// for the skew of S at few degrees of freedom.
BoundedValue WithObservedError(const BoundedValue& root, ExtendedReal df, ExtendedReal t,
                               ExtendedReal tError) {
  if (tError == 0) return root;
  const ExtendedReal slope = (2 * df + std::fabs(root.value * t)) / (2 * df + t * t);
  return {root.value, root.error + (2 * slope + 1) * tError};
}

BoundedValue ScaledBound(const BoundedValue& x, ExtendedReal factor) {
  const ExtendedReal value = factor * x.value;
  return {value, std::fabs(factor) * x.error + Roundings(value)};
}

BoundedValue ScaledBound(const BoundedValue& x, const BoundedValue& factor) {
  const BoundedValue scaled = ScaledBound(x, factor.value);
  return {scaled.value, scaled.error + (std::fabs(x.value) + x.error) * factor.error};
}

BoundedValue PercentBelow(const BoundedValue& x) {
  // The density is largest over [x - error, x + error] at the end nearer 0; the errors are so
  // small against the density's scale that its value at x serves.
  const ExtendedReal density = kInverseSqrtTwoPi * ExtendedExp(-x.value * x.value / 2.0L);
  const ExtendedReal value = kPercent * NormalLowerTail(x.value);
  return {value, kPercent * density * x.error + Roundings(value)};
}
