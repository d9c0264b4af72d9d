/*
 * Appends the result lines that every analysis's report shares: the effect size with its limits,
 * the t test with its probabilities, and the percentage with its limits. Each function appends its
 * lines and ends with an empty line, and the limits shown follow the LimitsChoice. Patterns passed
 * to FormatLine write a literal percent sign as "%%". Headings pushed directly keep a single "%".
 */
#include "analysis/result_lines.h"

#include "analysis/number_format.h"

void AddEffectSizeLines(std::vector<std::string>& lines, std::string_view name,
                        std::string_view what, ExtendedReal value, ExtendedReal lower,
                        ExtendedReal upper, LimitsChoice limits) {
  const std::string heading = " Effect size (" + std::string(name) + ") for " + std::string(what);
  // start becomes part of a FormatLine pattern, so a '%' in name would be read as a conversion;
  // the heading is not a pattern, so name goes in there as text.
  const std::string start = " Effect size (" + std::string(name) + ") = %2.3f";
  switch (limits) {
    case LimitsChoice::TwoSided:
      // Pushed as it stands rather than through FormatLine, so the single '%' prints as written.
      lines.push_back(heading + " (plus 95% CI): ");
      // The "%%" prints one percent sign. The three conversions take the value, the lower limit
      // and the upper limit, in that order.
      lines.push_back(FormatLine(start + " (95%% CI = %3.3f  to  %3.3f)", {value, lower, upper}));
      break;
    case LimitsChoice::OneSidedLower:
      lines.push_back(heading + " (plus 95% lower limit): ");
      // Only the lower limit is passed, matching the pattern's two conversions; the upper limit is
      // not read.
      lines.push_back(FormatLine(start + " (95%% lower limit = %3.3f )", {value, lower}));
      break;
    case LimitsChoice::OneSidedUpper:
      lines.push_back(heading + " (plus 95% upper limit): ");
      // Only the upper limit is passed; the lower limit is not read.
      lines.push_back(FormatLine(start + " (95%% upper limit = %3.3f )", {value, upper}));
      break;
  }
  // Empty line closing the effect-size block.
  lines.emplace_back();
}

void AddSignificanceLines(std::vector<std::string>& lines,
                          std::span<const std::string_view> heading, std::int32_t df,
                          ExtendedReal t, ExtendedReal pOneTailed, ExtendedReal pTwoTailed,
                          std::string_view oneTailedNote) {
  for (const std::string_view line : heading) lines.emplace_back(line);
  // df is passed as an extended real for the %3D conversion, which FormatLine treats as %d; a
  // whole df passes its check for fractions.
  lines.push_back(
      FormatLine(" t value on %3D df =      %7.4f", {static_cast<ExtendedReal>(df), t}));
  // The note is appended after formatting, so a '%' in it is never taken as a conversion.
  lines.push_back(FormatLine(" One-tailed probability = %7.4f", {pOneTailed}) +
                  std::string(oneTailedNote));
  lines.push_back(FormatLine(" Two-tailed probability = %7.4f", {pTwoTailed}));
  lines.emplace_back();
}

void AddPercentageLines(std::vector<std::string>& lines, std::string_view what, ExtendedReal pct,
                        ExtendedReal lower, ExtendedReal upper, LimitsChoice limits) {
  // what becomes part of the pattern, so it must hold no '%'. The trailing "%%" puts the sign
  // after the value: a pct of 2.5 prints as "2.500000%".
  lines.push_back(
      FormatLine(" Estimated percentage of " + std::string(what) + " = %1.6f%%", {pct}));
  switch (limits) {
    case LimitsChoice::TwoSided:
      // The two-sided choice prints both limits on one line, the lower limit first.
      lines.push_back(FormatLine(" 95%% confidence limits on the percentage = %3.4f%% to %3.4f%% ",
                                 {lower, upper}));
      break;
    case LimitsChoice::OneSidedLower:
      lines.push_back(FormatLine(
          " 95%% (one-sided) lower confidence limit on the percentage = %3.4f%%", {lower}));
      break;
    case LimitsChoice::OneSidedUpper:
      lines.push_back(FormatLine(
          " 95%% (one-sided) upper confidence limit on the percentage = %3.4f%%", {upper}));
      break;
  }
  lines.emplace_back();
}
