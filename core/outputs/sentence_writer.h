#pragma once
// Writing a summary sentence once for two forms: plain UTF-8 text, and an HTML fragment with its
// text escaped and the statistical symbols in italics. Shared by the summary sentences of every
// analysis.

#include <string>
#include <string_view>

#include "analysis/case_analysis.h"
#include "distrib/extended_real.h"

class SentenceWriter {
 public:
  explicit SentenceWriter(bool html) : html_(html) {}

  SentenceWriter& operator<<(std::string_view text);
  // t, p and the like: italic in HTML.
  SentenceWriter& Symbol(std::string_view symbol);
  std::string Take() { return std::move(text_); }

 private:
  bool html_;
  std::string text_;
};

// "95% CI [a, b]", or the one limit a one-sided choice reports, each limit written by format.
template <typename Format>
std::string LimitsText(LimitsChoice limits, ExtendedReal lower, ExtendedReal upper, Format format) {
  switch (limits) {
    case LimitsChoice::OneSidedLower:
      return "one-sided 95% lower limit " + format(lower);
    case LimitsChoice::OneSidedUpper:
      return "one-sided 95% upper limit " + format(upper);
    case LimitsChoice::TwoSided:
      break;
  }
  return "95% CI [" + format(lower) + ", " + format(upper) + "]";
}
