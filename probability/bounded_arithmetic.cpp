#include "probability/bounded_arithmetic.h"

#include <cmath>
#include <limits>

#include "distrib/extended_math.h"

namespace {

constexpr long double kPercent = 100;
constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
constexpr long double kInverseSqrtTwoPi = 0.398942280401432677939946059934L;

// A few roundings of value: one for the operation itself, the rest for the few long double
// operations inside erfc and exp, whose results are good to an epsilon or two.
long double Roundings(long double value) { return 4.0L * kEpsilon * std::fabs(value); }

}  // namespace

BoundedValue ScaledBound(const BoundedValue& x, long double factor) {
  const long double value = factor * x.value;
  return {value, std::fabs(factor) * x.error + Roundings(value)};
}

BoundedValue PercentBelow(const BoundedValue& x) {
  // The density is largest over [x - error, x + error] at the end nearer 0; the errors are so
  // small against the density's scale that its value at x serves.
  const long double density = kInverseSqrtTwoPi * ExtendedExp(-x.value * x.value / 2.0L);
  const long double value = kPercent * NormalLowerTail(x.value);
  return {value, kPercent * density * x.error + Roundings(value)};
}
