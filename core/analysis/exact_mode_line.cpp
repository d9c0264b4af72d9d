#include "analysis/exact_mode_line.h"

#include "analysis/number_format.h"

namespace {

bool Doubtful(const PrintedValue& v) {
  return v.printed && FormatFixed(v.value - v.error, v.width, v.precision) !=
                          FormatFixed(v.value + v.error, v.width, v.precision);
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
