#include "probability/tracked_real.h"

#include <cmath>
#include <limits>

namespace {

constexpr WideReal kInfinity = static_cast<WideReal>(HUGE_VAL);
// The error bounds are sums and products of a few terms, each rounded; counting them as this many
// roundings more than covers that.
constexpr WideReal kErrorMargin = 1 + 16 * kWideUnitRoundoff;
// The native build's extended format: a 64-bit significand, whose rounding is 2^-64 of a value.
constexpr int kNativeExtendedBits = 64;
const ExtendedReal kNativeUnitRoundoff = std::ldexp(1.0L, -kNativeExtendedBits);

// The page's long double is the wide format itself; rounded to the native 64 bits there too, a
// value that lands near a rounding tie of the report (a decimal input makes that common) prints
// the digits the native build prints.
ExtendedReal ToNativeExtended(ExtendedReal value) {
  if constexpr (std::numeric_limits<ExtendedReal>::digits <= kNativeExtendedBits) return value;
  int exponent = 0;
  const ExtendedReal fraction = std::frexp(value, &exponent);
  return std::ldexp(std::nearbyint(std::ldexp(fraction, kNativeExtendedBits)),
                    exponent - kNativeExtendedBits);
}

TrackedReal Finished(WideReal value, WideReal propagated, int roundings = 1) {
  if (!(WideAbs(value) < kInfinity) || !(propagated < kInfinity)) return {value, kInfinity};
  return {value, (propagated + roundings * kWideUnitRoundoff * WideAbs(value)) * kErrorMargin};
}

}  // namespace

TrackedReal operator+(const TrackedReal& a, const TrackedReal& b) {
  return Finished(a.value + b.value, a.error + b.error);
}

TrackedReal operator-(const TrackedReal& a, const TrackedReal& b) {
  return Finished(a.value - b.value, a.error + b.error);
}

TrackedReal operator-(const TrackedReal& a) { return {-a.value, a.error}; }

TrackedReal operator*(const TrackedReal& a, const TrackedReal& b) {
  return Finished(a.value * b.value,
                  WideAbs(a.value) * b.error + WideAbs(b.value) * a.error + a.error * b.error);
}

// |a'/b' - a/b| <= (|a' - a| + |a/b| |b' - b|) / |b'|, with |b'| >= |b| - error(b).
TrackedReal operator/(const TrackedReal& a, const TrackedReal& b) {
  const WideReal value = a.value / b.value;
  const WideReal leastDivisor = WideAbs(b.value) - b.error;
  if (!(leastDivisor > 0)) return {value, kInfinity};
  return Finished(value, (a.error + WideAbs(value) * b.error) / leastDivisor);
}

// |sqrt(a') - sqrt(a)| = |a' - a| / (sqrt(a') + sqrt(a)); where the range of a' reaches 0, at
// most sqrt(error).
TrackedReal sqrt(const TrackedReal& a) {
  const WideReal value = WideSqrt(a.value);
  const WideReal least = a.value - a.error;
  const WideReal propagated =
      least > 0 ? a.error / (value + WideSqrt(least)) : WideSqrt(a.error + WideAbs(a.value));
  return Finished(value, propagated, kWideSqrtRoundings);
}

TrackedReal fabs(const TrackedReal& a) { return {WideAbs(a.value), a.error}; }

BoundedValue Narrowed(const TrackedReal& x) {
  const ExtendedReal value = ToNativeExtended(static_cast<ExtendedReal>(x.value));
  if (!(x.error < kInfinity)) return {value, static_cast<ExtendedReal>(HUGE_VAL)};
  // The error rounds to the nearest extended value; one more unit of the rounding keeps it a bound.
  const ExtendedReal error = static_cast<ExtendedReal>(x.error) * (1 + 2 * kNativeUnitRoundoff);
  return {value, error + kNativeUnitRoundoff * std::fabs(value)};
}

ExtendedReal Take(const TrackedReal& x, ExtendedReal& value) {
  const BoundedValue narrowed = Narrowed(x);
  value = narrowed.value;
  return narrowed.error;
}
