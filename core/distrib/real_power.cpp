/*
 * Computes integer and real powers and a 32-bit floor. Each raises the library's errors on an
 * infinite result or an out-of-range floor, rather than returning a wrong value.
 */
#include "distrib/real_power.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "distrib/argument_checks.h"
#include "distrib/argument_error.h"
#include "distrib/checked_math.h"

ExtendedReal IntegerPower(ExtendedReal base, std::int32_t exponent) {
  // The magnitude is taken in unsigned arithmetic, so exponent -2^31 yields 2^31 without signed
  // overflow.
  std::uint32_t remaining = exponent < 0 ? 0u - static_cast<std::uint32_t>(exponent)
                                         : static_cast<std::uint32_t>(exponent);
  ExtendedReal result = 1.0L;
  ExtendedReal factor = base;
  while (remaining != 0) {
    if (remaining & 1u) result *= factor;
    remaining >>= 1;
    // Example: exponent 5 (binary 101) multiplies in base, then base^4. The squaring after the
    // last bit is skipped, since its result would go unused.
    if (remaining != 0) factor *= factor;
  }
  RequireFinite(result);
  return exponent < 0 ? Divide(1.0L, result) : result;
}

ExtendedReal RealPower(ExtendedReal base, ExtendedReal exponent) {
  if (exponent == 0.0L) return 1.0L;
  if (base == 0.0L && exponent > 0.0L) return 0.0L;
  if (std::trunc(exponent) == exponent && std::fabs(exponent) <= kInfinity) {
    return IntegerPower(base, static_cast<std::int32_t>(exponent));
  }
  return Exp(exponent * Ln(base));
}

std::int32_t FloorToInt(ExtendedReal x) {
  // Bounds of the floor, not of x: just below -2^31 still floors out of range.
  constexpr ExtendedReal kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr ExtendedReal kBeyondHighest = std::numeric_limits<std::int32_t>::max() + 1.0L;
  // Written as a negated test so that NaN fails it as well.
  if (!(x >= kLowest && x < kBeyondHighest)) {
    throw EArgumentError("The floor of " + FormatLimit(x) + " is beyond the 32-bit range");
  }
  const ExtendedReal whole = std::trunc(x);
  auto result = static_cast<std::int32_t>(whole);
  // trunc rounds toward zero, so negative non-integers need one step down. Example: x = -2.5
  // truncates to -2, and since -0.5 < 0 the result is -3. x = 2.5 gives 2.
  if (x - whole < 0.0L) --result;
  return result;
}
