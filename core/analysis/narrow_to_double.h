#pragma once
// Narrowing an extended value to a double without undefined behaviour: C++ leaves the conversion
// of a value beyond the double range undefined, though the hardware rounds it to the largest
// double or to infinity. This does the same, in range only.

#include <cfloat>
#include <cmath>

#include "distrib/extended_real.h"

// The double range's rounding edge: DBL_MAX plus half its last place (2^971), which rounds to
// infinity, since a tie goes to the even neighbour and DBL_MAX's last bit is odd. Exact in the
// extended format.
inline constexpr ExtendedReal kDoubleRoundingEdge = static_cast<ExtendedReal>(DBL_MAX) + 0x1p970L;

inline double NarrowToDouble(ExtendedReal value) {
  const ExtendedReal magnitude = std::fabs(value);
  if (!(magnitude > DBL_MAX)) return static_cast<double>(value);  // NaN converts as it is
  const double narrowed = magnitude < kDoubleRoundingEdge ? DBL_MAX : HUGE_VAL;
  return std::signbit(value) ? -narrowed : narrowed;
}
