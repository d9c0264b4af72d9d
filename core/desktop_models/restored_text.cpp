#include "desktop_models/restored_text.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 6;

// The general format's "d.ddde-05" written without exponent: the mantissa's digits with the point
// moved, padded with zeros on the side it moves towards.
std::string PlainDecimal(std::string_view mantissa, int exponent) {
  std::string sign;
  if (mantissa.front() == '-') {
    sign = "-";
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (const char c : mantissa) {
    if (c != '.') digits += c;
  }
  const int integerDigits = exponent + 1;
  if (integerDigits <= 0) return sign + "0." + std::string(-integerDigits, '0') + digits;
  const auto whole = static_cast<std::size_t>(integerDigits);
  if (whole >= digits.size()) return sign + digits + std::string(whole - digits.size(), '0');
  return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

std::string RestoredText(double value) {
  // A negative zero would otherwise come back as "-0".
  if (value == 0.0) return "0";
  std::array<char, 64> buffer{};
  // to_chars ignores the locale, which a GUI application takes from its environment.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::general, kSignificantDigits);
  const std::string_view text(buffer.data(), end);
  const auto exponentAt = text.find('e');
  if (exponentAt == std::string_view::npos) return std::string(text);
  const int exponent = std::atoi(text.substr(exponentAt + 1).data());
  return PlainDecimal(text.substr(0, exponentAt), exponent);
}
