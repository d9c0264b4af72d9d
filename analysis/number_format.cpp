/*
 * Formats numbers with std::to_chars, which ignores the locale, as fixed-point text, integers, or
 * the shortest text that reads back to the same long double. The two field formatters right-align
 * their text in a width by padding with spaces. Non-finite values never reach to_chars and print
 * as nan, -nan, inf or -inf.
 */
#include "analysis/number_format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// Enough for the widest long double in fixed notation (about 4,950 digits) plus sign and point.
constexpr std::size_t kFixedBufferSize = 5200;

// Never truncates: text already at least width long comes back unchanged.
std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string NonFiniteText(long double value) {
  // A NaN's sign is read with signbit because a NaN compares false against zero.
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

}  // namespace

std::string FormatFixed(long double value, int width, int precision) {
  if (!std::isfinite(value)) return PadLeft(NonFiniteText(value), width);
  std::array<char, kFixedBufferSize> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, precision);
  return PadLeft(std::string(buffer.data(), result.ptr), width);
}

std::string FormatInteger(long long value, int width) {
  std::array<char, 24> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return PadLeft(std::string(buffer.data(), result.ptr), width);
}

std::string FormatRoundTrip(long double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  std::array<char, 64> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}
