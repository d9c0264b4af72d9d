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

}  // namespace

BoundedValue ScaledBound(const BoundedValue& x, ExtendedReal factor) {
  const ExtendedReal value = factor * x.value;
  return {value, std::fabs(factor) * x.error + Roundings(value)};
}

BoundedValue PercentBelow(const BoundedValue& x) {
  // The density is largest over [x - error, x + error] at the end nearer 0; the errors are so
  // small against the density's scale that its value at x serves.
  const ExtendedReal density = kInverseSqrtTwoPi * ExtendedExp(-x.value * x.value / 2.0L);
  const ExtendedReal value = kPercent * NormalLowerTail(x.value);
  return {value, kPercent * density * x.error + Roundings(value)};
}
