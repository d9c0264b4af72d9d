#pragma once
// The wide real of exact mode's first steps, from the typed decimal inputs to the statistics the
// probability routines take: IEEE quadruple precision, a 113-bit significand, so that a
// correlation typed within 1e-15 of 1, or recovered from a paired t of six digits, keeps some
// twenty digits through 1 - r. The page's long double is that format already; natively GCC and
// Clang provide __float128, whose arithmetic is in the compiler's runtime, no library needed.

#include <cfloat>
#include <cmath>

#include "distrib/extended_real.h"

#if LDBL_MANT_DIG >= 113
using WideReal = long double;
#else
using WideReal = __float128;
#endif

// Half the distance from 1 to the next wide value: a sum, product, quotient or conversion moves
// its exact result by at most this much of it.
inline constexpr WideReal kWideUnitRoundoff = static_cast<WideReal>(0x1p-113);

inline WideReal WideAbs(WideReal x) { return x < 0 ? -x : x; }

// One Newton step from the extended square root, which holds 64 bits, doubles them to past the
// wide significand: the result is within two roundings of the square root (kWideSqrtRoundings).
// Written out so that no quadruple-precision library is needed.
inline WideReal WideSqrt(WideReal x) {
  if (!(x > 0)) return x == 0 ? x : static_cast<WideReal>(NAN);
  const WideReal start = std::sqrt(static_cast<ExtendedReal>(x));
  if (!(WideAbs(start) < static_cast<WideReal>(LDBL_MAX))) return start;
  return (start + x / start) / 2;
}
inline constexpr int kWideSqrtRoundings = 3;
