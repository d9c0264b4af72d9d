/*
 * Composes the text report for one single-case analysis as a list of lines. The regression is
 * handed whole to the worksheet's report composer. The other three share one layout: a heading
 * with the title, the method text, an exact-mode line and any notes and sample, then the inputs,
 * then an OUTPUTS block whose contents depend on the analysis. The inputs are padded so that their
 * values start in one column.
 */
#include "other_analyses/single_case_report.h"

#include <array>
#include <span>
#include <string_view>

#include "analysis/exact_mode_line.h"
#include "analysis/number_format.h"
#include "analysis/report.h"
#include "analysis/result_lines.h"

namespace {

using Lines = std::vector<std::string>;

// The inputs' values start in this column, as the worksheet report's do.
constexpr std::size_t kInputLabelWidth = 70;

// The title and method lines of one analysis; the span views a static array, so it stays valid
// after the returned value is copied.
struct AnalysisTexts {
  std::string_view title;
  std::span<const std::string_view> method;
};

constexpr std::array<std::string_view, 4> kScoreMethod = {
    " Method: a case's score compared with the mean and SD of a control sample, the sample's",
    " statistics treated as estimates rather than population values: a t test on n - 1 df, and",
    " point and interval estimates of the effect size (Z-CC) and of the percentage of the control",
    " population with a score beyond the case's.",
};
constexpr std::array<std::string_view, 4> kDifferenceMethod = {
    " Method: the difference between a case's scores on two tests on the same scale compared with",
    " the differences in a control sample (means, SDs and the correlation between the tests): a t",
    " test on n - 1 df, and point and interval estimates of the effect size (Z-D) and of the",
    " percentage of the control population with a more extreme difference.",
};
constexpr std::array<std::string_view, 4> kStandardizedMethod = {
    " Method: the difference between a case's standardized scores on two tests compared with a",
    " control sample (means, SDs and the correlation between the tests), the sample's statistics",
    " treated as estimates: a t test on n - 1 df, the effect size (Z-DCC) as a point estimate, and",
    " the percentage of the control population with a more extreme standardized difference.",
};

// Score and Regression both get the score's texts, but ComposeSingleCaseReport sends Regression to
// RegressionReport first, so only Score reaches this here.
AnalysisTexts TextsOf(SingleCaseAnalysis analysis) {
  switch (analysis) {
    case SingleCaseAnalysis::Difference:
      return {
          "Quenlock: Tests the difference between a case's scores on two tests on the same scale",
          kDifferenceMethod};
    case SingleCaseAnalysis::StandardizedDifference:
      return {"Quenlock: Tests the standardized difference between a case's scores on two tests",
              kStandardizedMethod};
    case SingleCaseAnalysis::Score:
    case SingleCaseAnalysis::Regression:
      break;
  }
  return {"Quenlock: Compares a case's score with a control sample's mean and SD", kScoreMethod};
}

// Gathers every figure the report can print, each with its error bound, into one exact-mode line.
// The two numbers in each entry match how the report body formats the same figure, for example 1,
// 4 for the case's difference, which the body prints with %1.4f. The last field is true only for
// the analysis or the limit the entry belongs to.
std::string ExactLine(const SingleCaseResults& res, SingleCaseAnalysis analysis) {
  // An absent limit becomes a default BoundedValue; its entry's last field is false through
  // has_value.
  const auto value = [](const std::optional<BoundedValue>& v) {
    return v.value_or(BoundedValue{});
  };
  const bool difference = analysis == SingleCaseAnalysis::Difference;
  const bool standardized = analysis == SingleCaseAnalysis::StandardizedDifference;
  const SingleCaseResults::Errors& errors = res.errors;
  const PrintedValue values[] = {
      {"the case's difference", res.caseDifference, errors.caseDifference, 1, 4, difference},
      {"the SD of the difference", res.differenceSd, errors.differenceSd, 3, 4, difference},
      {"the z score on X", res.zX, errors.zX, 1, 4, standardized},
      {"the z score on Y", res.zY, errors.zY, 1, 4, standardized},
      {"the effect size", res.effectSize, errors.effectSize, 2, 3, true},
      {"the lower limit on the effect size", value(res.effectLower).value,
       value(res.effectLower).error, 3, 3, res.effectLower.has_value()},
      {"the upper limit on the effect size", value(res.effectUpper).value,
       value(res.effectUpper).error, 3, 3, res.effectUpper.has_value()},
      {"the t value", res.t, errors.t, 7, 4, true},
      {"the one-tailed probability", res.pOneTailed.value, res.pOneTailed.error, 7, 4, true},
      {"the two-tailed probability", res.pTwoTailed.value, res.pTwoTailed.error, 7, 4, true},
      {"the percentage", res.pct.value, res.pct.error, 1, 6, true},
      {"the lower limit on the percentage", value(res.pctLower).value, value(res.pctLower).error, 3,
       4, res.pctLower.has_value()},
      {"the upper limit on the percentage", value(res.pctUpper).value, value(res.pctUpper).error, 3,
       4, res.pctUpper.has_value()},
  };
  return ExactModeLine(values);
}

// The exact-mode line comes straight after the method text, so the results must be complete before
// the heading is built.
void AddHeading(Lines& lines, const SingleCaseReportRequest& request) {
  const AnalysisTexts texts = TextsOf(request.analysis);
  lines.emplace_back();
  lines.emplace_back(texts.title);
  lines.emplace_back();
  lines.emplace_back(" THIS ANALYSIS FOLLOWS THE METHOD BELOW:");
  for (const std::string_view line : texts.method) lines.emplace_back(line);
  lines.push_back(ExactLine(request.results, request.analysis));
  lines.emplace_back();
  lines.emplace_back();
  AddReportNotes(lines, request.notes, request.notesCaption);
  AddReportSample(lines, request.sample);
}

// Pads ' label =' with spaces to 70 characters and then adds one space before the value. For
// example, ' Sample size =' has 14 characters and gets 56 spaces, so its value starts at the 72nd
// character. A longer label is not cut; its value just follows after one space.
void AddInput(Lines& lines, std::string_view label, const std::string& value) {
  std::string line = " " + std::string(label) + " =";
  if (line.size() < kInputLabelWidth) line.resize(kInputLabelWidth, ' ');
  lines.push_back(line + " " + value);
}

// One format per kind of input, so every score in both input lists prints alike.
std::string Score(ExtendedReal value) { return FormatFixed(value, 7, 3); }
std::string Correlation(ExtendedReal value) { return FormatFixed(value, 7, 4); }
std::string Count(std::int32_t value) { return FormatInteger(value, 7); }

// The inputs of one score; the case's score is set off from the control statistics by a blank
// line.
void AddScoreInputs(Lines& lines, const SingleCaseInputs& in) {
  lines.emplace_back(" INPUTS:");
  AddInput(lines, "Mean of the control sample", Score(in.mean));
  AddInput(lines, "Standard deviation of the control sample", Score(in.sd));
  AddInput(lines, "Sample size", Count(in.n));
  lines.emplace_back();
  AddInput(lines, "Case's score", Score(in.caseScore));
  lines.emplace_back();
}

void AddPairInputs(Lines& lines, const SingleCaseInputs& in) {
  lines.emplace_back(" INPUTS:");
  AddInput(lines, "Mean of X in the control sample", Score(in.meanX));
  AddInput(lines, "Standard deviation of X in the control sample", Score(in.sdX));
  AddInput(lines, "Mean of Y in the control sample", Score(in.meanY));
  AddInput(lines, "Standard deviation of Y in the control sample", Score(in.sdY));
  AddInput(lines, "Correlation between X and Y in the control sample", Correlation(in.r));
  AddInput(lines, "Sample size", Count(in.n));
  lines.emplace_back();
  AddInput(lines, "Case's score on X", Score(in.caseX));
  AddInput(lines, "Case's score on Y", Score(in.caseY));
  lines.emplace_back();
}

// An absent limit becomes 0 for the line helpers, which are also passed the choice of limits.
ExtendedReal LimitOf(const std::optional<BoundedValue>& limit) { return limit ? limit->value : 0; }

void AddScoreResults(Lines& lines, const SingleCaseResults& res, LimitsChoice limits, Tail tail) {
  constexpr std::array<std::string_view, 1> heading = {
      " Significance test (t) on the difference between the case's score and the control mean:"};
  // The tail sets both the significance label and the wording of the percentage: lower asks about
  // controls below the case, upper about controls above it.
  const bool lower = tail == Tail::Lower;
  AddEffectSizeLines(lines, "Z-CC", "the case's difference from the control mean", res.effectSize,
                     LimitOf(res.effectLower), LimitOf(res.effectUpper), limits);
  AddSignificanceLines(lines, heading, res.df, res.t, res.pOneTailed.value, res.pTwoTailed.value,
                       lower ? " (lower tail)" : " (upper tail)");
  AddPercentageLines(lines,
                     lower ? "the control population obtaining a lower score than the case"
                           : "the control population obtaining a higher score than the case",
                     res.pct.value, LimitOf(res.pctLower), LimitOf(res.pctUpper), limits);
}

// Unlike one score, the difference names no tail, and it prints the case's difference and the SD
// of the difference before the effect size.
void AddDifferenceResults(Lines& lines, const SingleCaseResults& res, LimitsChoice limits) {
  constexpr std::array<std::string_view, 1> heading = {
      " Significance test (t) on the difference between the case's scores on X and Y:"};
  lines.push_back(
      FormatLine(" Case's difference (X minus Y) less the controls' mean difference =  %1.4f",
                 {res.caseDifference}));
  lines.push_back(
      FormatLine(" Standard deviation of the difference between X and Y in the controls =  %3.4f",
                 {res.differenceSd}));
  lines.emplace_back();
  AddEffectSizeLines(lines, "Z-D", "the difference between the case's scores on X and Y",
                     res.effectSize, LimitOf(res.effectLower), LimitOf(res.effectUpper), limits);
  AddSignificanceLines(lines, heading, res.df, res.t, res.pOneTailed.value, res.pTwoTailed.value);
  AddPercentageLines(lines, "controls with a difference more extreme than the case", res.pct.value,
                     LimitOf(res.pctLower), LimitOf(res.pctUpper), limits);
}

// Z-DCC has no interval, so this writes the effect size and the percentage itself, as point
// values, instead of through the helpers that take limits; any limits the results hold are not
// printed.
void AddStandardizedResults(Lines& lines, const SingleCaseResults& res) {
  constexpr std::array<std::string_view, 1> heading = {
      " Significance test (t) on the standardized difference between the case's scores on X and "
      "Y:"};
  lines.push_back(FormatLine(" Case's standardized score (z) on X =  %1.4f", {res.zX}));
  lines.push_back(FormatLine(" Case's standardized score (z) on Y =  %1.4f", {res.zY}));
  lines.emplace_back();
  lines.emplace_back(
      " Effect size (Z-DCC) for the standardized difference between the case's scores on X and "
      "Y:");
  lines.push_back(FormatLine(" Effect size (Z-DCC) = %2.3f", {res.effectSize}));
  lines.emplace_back(
      " (a point estimate: no exact confidence interval is known for this effect size)");
  lines.emplace_back();
  AddSignificanceLines(lines, heading, res.df, res.t, res.pOneTailed.value, res.pTwoTailed.value);
  // A heading and the value, as for the effect size: one line would not fit the viewer's width.
  lines.emplace_back(
      " Percentage of controls with a standardized difference more extreme than the case's:");
  lines.push_back(FormatLine(" Estimated percentage = %1.6f%%", {res.pct.value}));
  lines.emplace_back();
}

// Maps the request onto the worksheet report: the inputs in its terms, the regression results or
// empty results when there are none, and correlationGiven set.
Lines RegressionReport(const SingleCaseReportRequest& request) {
  ReportRequest report;
  report.inputs = RegressionInputs(request.inputs);
  report.results = request.results.regression.value_or(CaseResults{});
  report.limits = request.limits;
  report.notes = request.notes;
  report.notesCaption = request.notesCaption;
  report.sample = request.sample;
  report.correlationGiven = true;
  return ComposeReport(report).lines;
}

}  // namespace

std::vector<std::string> ComposeSingleCaseReport(const SingleCaseReportRequest& request) {
  // Regression returns the worksheet report's lines as they are, with none of the layout below.
  if (request.analysis == SingleCaseAnalysis::Regression) return RegressionReport(request);
  Lines lines;
  AddHeading(lines, request);
  const SingleCaseResults& res = request.results;
  // Only one score has a single mean and SD; the other two analyses share the paired inputs of X
  // and Y.
  if (request.analysis == SingleCaseAnalysis::Score) {
    AddScoreInputs(lines, request.inputs);
  } else {
    AddPairInputs(lines, request.inputs);
  }
  lines.emplace_back(" OUTPUTS:");
  // Regression cannot reach this switch after the return above; it is listed with the standardized
  // difference so that every enumerator has a branch.
  switch (request.analysis) {
    case SingleCaseAnalysis::Score:
      AddScoreResults(lines, res, request.limits, request.tail);
      break;
    case SingleCaseAnalysis::Difference:
      AddDifferenceResults(lines, res, request.limits);
      break;
    case SingleCaseAnalysis::StandardizedDifference:
    case SingleCaseAnalysis::Regression:
      AddStandardizedResults(lines, res);
      break;
  }
  return lines;
}
