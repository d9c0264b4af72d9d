#include "analysis/exact_mode_line.h"

#include "analysis/number_format.h"

namespace {

// The digits printed, without the field's padding. A value within its bound of 0 prints as
// "-0.000" below it and "0.000" above: the same digits, which the sign of a zero does not make
// uncertain.
std::string Digits(ExtendedReal value, int precision) {
  std::string text = FormatFixed(value, 1, precision);
  if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

bool Doubtful(const PrintedValue& v) {
  return v.printed &&
         Digits(v.value - v.error, v.precision) != Digits(v.value + v.error, v.precision);
}

}  // namespace

std::string ExactModeLine(std::span<const PrintedValue> values) {
  std::string doubtful;
  for (const PrintedValue& v : values) {
    if (Doubtful(v)) doubtful += (doubtful.empty() ? "" : ", ") + std::string(v.name);
  }
  if (doubtful.empty()) {
    return " Probabilities computed exactly: every digit printed below is correctly rounded.";
  }
  return " Probabilities computed exactly; the last digit printed may be one out for " + doubtful +
         ".";
}
