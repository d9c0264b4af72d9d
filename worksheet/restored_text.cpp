#include "worksheet/restored_text.h"

#include <array>
#include <charconv>

namespace {

constexpr int kSignificantDigits = 6;

}  // namespace

std::string RestoredText(double value) {
  // A negative zero would otherwise come back as "-0".
  if (value == 0.0) return "0";
  std::array<char, 64> buffer{};
  // to_chars ignores the locale, which a GUI application takes from its environment.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::general, kSignificantDigits);
  const std::string text(buffer.data(), end);
  const auto exponentAt = text.find('e');
  if (exponentAt == std::string::npos) return text;
  const std::string exponent = text.substr(exponentAt + 1);
  const bool negative = exponent.front() == '-';
  const auto digitsAt = exponent.find_first_not_of("+-0");
  const std::string digits =
      digitsAt == std::string::npos ? std::string("0") : exponent.substr(digitsAt);
  return text.substr(0, exponentAt) + "E" + (negative ? "-" : "") + digits;
}
