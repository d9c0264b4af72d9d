/*
 * Builds std::to_chars-style texts from printf and strtod. Printed writes a printf text.
 * ScientificParts splits printf's "%.*Le" output into sign, significant digits and exponent.
 * ScientificText and FixedFromParts rebuild the two notations from those parts, and Shorter picks
 * between them. ShortestBySearch prints one more significant digit each round until the text reads
 * back to the value.
 */
#include "analysis/decimal_search.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The significand width of the native build's long double (the x87 extended format), and the
// digits that always tell two of its values apart (its max_digits10).
constexpr int kNativeExtendedBits = 64;
constexpr int kNativeExtendedDigits = 21;
// std::numeric_limits<double>::max_digits10.
constexpr int kDoubleDigits = 17;

std::string Printed(const char* format, int precision, ExtendedReal value) {
  // A null buffer makes snprintf return only the length; the extra byte holds the terminator the
  // second call writes, and resize then drops it.
  const int size = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, precision, value);
  text.resize(static_cast<std::size_t>(size));
  return text;
}

// The significant digits and decimal exponent of a text printf wrote as "-d.ddde+XX".
struct Scientific {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Scientific ScientificParts(std::string_view text) {
  Scientific parts;
  // The sign is taken off first, so the digits start at the leading digit; "1.500e+02" gives
  // digits "15" and exponent 2.
  parts.negative = text.front() == '-';
  if (parts.negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') parts.digits += c;
  parts.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  while (parts.digits.size() > 1 && parts.digits.back() == '0') parts.digits.pop_back();
  return parts;
}

std::string ScientificText(const Scientific& parts) {
  std::string text = parts.negative ? "-" : "";
  text += parts.digits.front();
  if (parts.digits.size() > 1) text += "." + parts.digits.substr(1);
  const int magnitude = std::abs(parts.exponent);
  text += parts.exponent < 0 ? "e-" : "e+";
  // The exponent is padded to two digits, as printf writes "e+05".
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

// A whole number prints all its digits, as printf's "%.0f" does, not the shortest digits padded
// with zeros: std::to_chars gives 2^62 as 4611686018427387904.
std::string FixedFromParts(const Scientific& parts, ExtendedReal value) {
  std::string text = parts.negative ? "-" : "";
  const int count = static_cast<int>(parts.digits.size());
  // digits "15" with exponent -3 give "0." plus two zeros plus "15": 0.0015.
  if (parts.exponent < 0) return text + "0." + std::string(-parts.exponent - 1, '0') + parts.digits;
  // A whole number, such as digits "15" with exponent 2, is printed from the value itself, so
  // every integer digit is exact rather than padded with zeros.
  if (parts.exponent + 1 >= count) return Printed("%.*Lf", 0, value);
  // digits "15" with exponent 0 split after one digit: "1.5".
  return text + parts.digits.substr(0, parts.exponent + 1) + "." +
         parts.digits.substr(parts.exponent + 1);
}

std::string Shorter(const Scientific& parts, ExtendedReal value) {
  const std::string fixed = FixedFromParts(parts, value);
  const std::string scientific = ScientificText(parts);
  // The strict comparison gives fixed notation on a tie.
  return scientific.size() < fixed.size() ? scientific : fixed;
}

std::string NonFinite(ExtendedReal value) {
  // A NaN keeps its sign bit in the text.
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

// The shortest of 1 to maxDigits significant digits that readsBack accepts; maxDigits always is.
template <typename ReadsBack>
std::string ShortestBySearch(ExtendedReal value, int maxDigits, ReadsBack readsBack) {
  if (!std::isfinite(value)) return NonFinite(value);
  // Zero is handled here, before the search, keeping its sign.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  std::string text;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    // digits - 1 decimals in "%e" give that many significant digits: with 3, "1.23e+00".
    text = Printed("%.*Le", digits - 1, value);
    // The loop stops at the first text that reads back; if none does, text is left at the
    // maxDigits form.
    if (readsBack(text)) break;
  }
  return Shorter(ScientificParts(text), value);
}

}  // namespace

std::string ScientificByPrintf(ExtendedReal value, int precision) {
  if (!std::isfinite(value)) return NonFinite(value);
  return Printed("%.*Le", precision, value);
}

std::string InShortestNotation(std::string_view scientific) {
  const Scientific parts = ScientificParts(scientific);
  const int count = static_cast<int>(parts.digits.size());
  const std::string sign = parts.negative ? "-" : "";
  // A whole number's places past the digits are zeros, with no value to print them from.
  std::string fixed;
  if (parts.exponent < 0) {
    fixed = sign + "0." + std::string(-parts.exponent - 1, '0') + parts.digits;
  } else if (parts.exponent + 1 >= count) {
    // With no value to print from, a whole number is padded with zeros: digits "15" with exponent
    // 3 give "1500".
    fixed = sign + parts.digits + std::string(parts.exponent + 1 - count, '0');
  } else {
    fixed = sign + parts.digits.substr(0, parts.exponent + 1) + "." +
            parts.digits.substr(parts.exponent + 1);
  }
  const std::string shorter = ScientificText(parts);
  return shorter.size() < fixed.size() ? shorter : fixed;
}

std::string FixedByPrintf(ExtendedReal value, int precision) {
  if (!std::isfinite(value)) return NonFinite(value);
  return Printed("%.*Lf", precision, value);
}

std::string ShortestDoubleBySearch(double value) {
  return ShortestBySearch(value, kDoubleDigits, [value](const std::string& text) {
    // The candidate must parse back to the same double; a double passed as ExtendedReal keeps its
    // value, so printf shows the double's digits.
    return std::strtod(text.c_str(), nullptr) == value;
  });
}

ExtendedReal RoundToSignificantBits(ExtendedReal value, int bits) {
  if (!std::isfinite(value) || value == 0) return value;
  int exponent = 0;
  const ExtendedReal fraction = std::frexp(value, &exponent);
  // frexp puts the fraction in [0.5, 1), and scaling by bits makes the kept bits whole before
  // rounding. For example, 3 with 1 bit gives 0.75 * 2 = 1.5, which rounds to the even 2, so the
  // result is 4.
  return std::ldexp(std::nearbyint(std::ldexp(fraction, bits)), exponent - bits);
}

std::string ShortestExtendedBySearch(ExtendedReal value) {
  // The rounding is done on both sides, the value and each parsed candidate, so a wider long
  // double is compared at the native 64-bit precision.
  const ExtendedReal native = RoundToSignificantBits(value, kNativeExtendedBits);
  return ShortestBySearch(native, kNativeExtendedDigits, [native](const std::string& text) {
    return RoundToSignificantBits(std::strtold(text.c_str(), nullptr), kNativeExtendedBits) ==
           native;
  });
}
