/*
 * Turns extended and double values into text. FormatFixed and FormatInteger pad to a width, and
 * FormatRoundTrip gives the shortest text that reads back to the same value. FormatCertain keeps
 * only the significant digits on which both ends of an error interval agree. FormatLine
 * substitutes values into a printf-like pattern. Conversion uses std::to_chars where the library
 * supports floating point, and printf or a decimal search otherwise.
 */
#include "analysis/number_format.h"

#include <array>
#include <charconv>
#include <cmath>

#include "analysis/decimal_search.h"
#include "distrib/argument_error.h"

namespace {

std::string PadLeft(std::string text, int width) {
  // Text already as wide as width, or wider, is returned whole, never cut.
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string NonFiniteText(ExtendedReal value) {
  // NaN keeps its sign bit in the text, as -nan or nan.
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

// Floating-point std::to_chars where the standard library has it; otherwise the same texts by
// way of printf (the web build's libc++ lacks it).
#if defined(__cpp_lib_to_chars)

// Enough for the widest long double in fixed notation (about 4,950 digits) plus sign and point.
constexpr std::size_t kFixedBufferSize = 5200;

std::string ScientificText(ExtendedReal value, int precision) {
  std::array<char, kFixedBufferSize> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, precision);
  return std::string(buffer.data(), result.ptr);
}

std::string FixedText(ExtendedReal value, int precision) {
  std::array<char, kFixedBufferSize> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, precision);
  return std::string(buffer.data(), result.ptr);
}

template <typename Real>
std::string ShortestText(Real value) {
  // Infinities and NaN never reach to_chars; they get the same texts as FormatFixed.
  if (!std::isfinite(value)) return NonFiniteText(value);
  std::array<char, 64> buffer;
  // With no format given, to_chars writes the shortest text that reads back to the same value.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

#else

std::string FixedText(ExtendedReal value, int precision) { return FixedByPrintf(value, precision); }
std::string ScientificText(ExtendedReal value, int precision) {
  return ScientificByPrintf(value, precision);
}
std::string ShortestText(ExtendedReal value) { return ShortestExtendedBySearch(value); }
std::string ShortestText(double value) { return ShortestDoubleBySearch(value); }

#endif

}  // namespace

std::string FormatFixed(ExtendedReal value, int width, int precision) {
  // NaN and infinities ignore precision and are only padded.
  if (!std::isfinite(value)) return PadLeft(NonFiniteText(value), width);
  return PadLeft(FixedText(value, precision), width);
}

std::string FormatInteger(long long value, int width) {
  // 24 characters hold any long long with its sign, which needs at most 20.
  std::array<char, 24> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return PadLeft(std::string(buffer.data(), result.ptr), width);
}

std::string FormatRoundTrip(ExtendedReal value) { return ShortestText(value); }

std::string FormatRoundTrip(double value) { return ShortestText(value); }

namespace {

// The extended real's round trip needs 21 significant digits at most.
constexpr int kMostSignificantDigits = 21;

// value rounded to digits significant digits.
std::string SignificantText(ExtendedReal value, int digits) {
  return InShortestNotation(ScientificText(value, digits - 1));
}

}  // namespace

std::string FormatCertain(ExtendedReal value, ExtendedReal error) {
  // A zero error, or a non-finite value, prints every round-trip digit.
  if (error == 0 || !std::isfinite(value)) return FormatRoundTrip(value);
  const ExtendedReal low = value - error;
  const ExtendedReal high = value + error;
  // An interval containing 0 has no certain digit and prints as 0: 0.001 with error 0.002 gives 0.
  if (!(low > 0 || high < 0)) return "0";
  // Digits fall from 21 until value, low and high round alike: 1.23456 with error 0.0001 spans
  // 1.23446 to 1.23466, which first agree at 3 digits, giving 1.23.
  for (int digits = kMostSignificantDigits; digits > 0; --digits) {
    const std::string text = SignificantText(value, digits);
    if (SignificantText(low, digits) != text || SignificantText(high, digits) != text) continue;
    // Agreement at all 21 digits gives the round-trip text rather than the 21-digit rounding.
    return digits == kMostSignificantDigits ? FormatRoundTrip(value) : text;
  }
  // Reached when the ends differ even at one digit, as when they straddle a power of ten: 1 with
  // error 0.05 gives 0.9 and 1.
  return "0";
}

namespace {

struct Conversion {
  int width = 0;
  // The defaults are printf's: no width, precision 6, fixed notation.
  int precision = 6;
  char letter = 'f';
  std::size_t end = 0;  // index just past the conversion letter
};

int ReadDigits(std::string_view pattern, std::size_t& i) {
  int number = 0;
  while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
    number = number * 10 + (pattern[i] - '0');
    ++i;
  }
  return number;
}

// pattern[start] is the character after '%'.
Conversion ReadConversion(std::string_view pattern, std::size_t start) {
  Conversion conversion;
  std::size_t i = start;
  // Only digits, an optional '.' with digits, and then one letter are read; any other character in
  // that place, a flag included, is taken as the letter.
  conversion.width = ReadDigits(pattern, i);
  if (i < pattern.size() && pattern[i] == '.') {
    ++i;
    // A '.' with no digits gives precision 0, as in printf.
    conversion.precision = ReadDigits(pattern, i);
  }
  // A '%' at the very end of the pattern takes 'f', and its end lies past the pattern, which ends
  // the loop.
  conversion.letter = i < pattern.size() ? pattern[i] : 'f';
  conversion.end = i + 1;
  return conversion;
}

// %d takes whole numbers only; a fraction would otherwise be cut off without a word.
std::string FormatWhole(ExtendedReal value, int width) {
  constexpr ExtendedReal kBeyondLongLong = 0x1p63L;
  // The negated test also rejects NaN, infinities and ±2^63, so only values that convert to long
  // long exactly pass.
  if (!(std::trunc(value) == value && std::fabs(value) < kBeyondLongLong)) {
    throw EArgumentError("%d needs a whole number, not " + FormatRoundTrip(value));
  }
  return FormatInteger(static_cast<long long>(value), width);
}

}  // namespace

std::string FormatLine(std::string_view pattern, std::initializer_list<ExtendedReal> values) {
  // The exception is built only when it is thrown.
  const auto mismatch = [pattern] {
    return EArgumentError("The values do not match the conversions of \"" + std::string(pattern) +
                          "\"");
  };
  std::string line;
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] != '%') {
      line += pattern[i++];
      continue;
    }
    // "%%" prints one percent sign and uses no value.
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      line += '%';
      i += 2;
      continue;
    }
    const Conversion conversion = ReadConversion(pattern, i + 1);
    if (next == values.end()) throw mismatch();
    const ExtendedReal value = *next++;
    // d and D print whole numbers; every other letter, 'e' included, goes to fixed notation.
    if (conversion.letter == 'd' || conversion.letter == 'D') {
      line += FormatWhole(value, conversion.width);
    } else {
      line += FormatFixed(value, conversion.width, conversion.precision);
    }
    i = conversion.end;
  }
  // Leftover values are an error just as missing ones are, checked once the whole pattern is read.
  if (next != values.end()) throw mismatch();
  return line;
}
