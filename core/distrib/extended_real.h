#pragma once
// The core's extended real: the one type the distributions, the probability routines and the
// analysis compute in. Every build takes it from here, so a platform whose long double falls
// short fails to compile instead of computing with less than the code's error bounds assume.

#include <limits>

using ExtendedReal = long double;

// The exact mode's error bounds are counted in roundings of at least the 64-bit significand of
// the x87 format (its epsilon is about 1.1e-19); a 53-bit long double, as on MSVC, would break
// them.
static_assert(std::numeric_limits<ExtendedReal>::digits >= 64,
              "The extended real needs a significand of at least 64 bits");
// The continued fractions stand 1e-4000 in for a zero denominator and divide by it, which needs
// an exponent of at least 15 bits.
static_assert(std::numeric_limits<ExtendedReal>::min_exponent10 <= -4000 &&
                  std::numeric_limits<ExtendedReal>::max_exponent10 >= 4000,
              "The extended real needs an exponent of at least 15 bits");
// NaN compares false with everything and overflow gives infinity: the argument checks and the
// root enclosure's open ends rely on both.
static_assert(std::numeric_limits<ExtendedReal>::is_iec559,
              "The extended real needs IEEE infinities and NaN");
