#include "analysis/wide_reading.h"

namespace {

// Up to this many significant digits the mantissa is a whole number below 2^113, exact.
constexpr int kExactDigits = 34;
// 10^48 = 2^48 5^48 and 5^48 < 2^113, so every power of ten up to it is exact.
constexpr int kLargestExactPower = 48;

WideReal PowerOfTen(int exponent) {
  WideReal power = 1;
  for (int k = 0; k < exponent; ++k) power *= 10;
  return power;
}

// mantissa × 10^exponent, in steps whose powers are exact, so that each step rounds once.
WideReal Scaled(WideReal mantissa, int exponent) {
  while (exponent > kLargestExactPower) {
    mantissa *= PowerOfTen(kLargestExactPower);
    exponent -= kLargestExactPower;
  }
  while (exponent < -kLargestExactPower) {
    mantissa /= PowerOfTen(kLargestExactPower);
    exponent += kLargestExactPower;
  }
  return exponent >= 0 ? mantissa * PowerOfTen(exponent) : mantissa / PowerOfTen(-exponent);
}

}  // namespace

WideReal ReadWide(std::string_view text) {
  WideReal mantissa = 0;
  int digits = 0;  // significant digits taken into the mantissa
  int exponent = 0;
  bool negative = false;
  bool inFraction = false;
  for (const char c : text) {
    if (c == '-') negative = true;
    if (c == '.') inFraction = true;
    if (c < '0' || c > '9') continue;
    if (digits < kExactDigits) {
      mantissa = mantissa * 10 + (c - '0');
      if (mantissa > 0) ++digits;
      if (inFraction) --exponent;
    } else if (!inFraction) {
      ++exponent;
    }
  }
  const WideReal value = Scaled(mantissa, exponent);
  return negative ? -value : value;
}
