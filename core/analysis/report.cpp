/*
 * Builds the plain-text report of one analysed case as a list of lines, in a fixed order: the
 * heading with the method text, the exact mode's line when the results carry error bounds, the
 * notes, the library sample, a note when the percentage falls outside its limits, the inputs, the
 * front end's preformatted sections, the outputs, and the shared result lines. Every number goes
 * through FormatLine, so it prints with a full stop in any locale. The sections' messages pass
 * into the composed report unchanged. AddReportNotes and AddReportSample also serve the reports of
 * the program's other analyses.
 */
#include "analysis/report.h"

#include "analysis/exact_mode_line.h"
#include "analysis/number_format.h"
#include "analysis/program_identity.h"
#include "analysis/result_lines.h"
#include "distrib/extended_real.h"

namespace {

// Fifteen spaces: the first note's line starts with " " + caption + " ", which is 1 + 13 + 1 = 15
// characters for the default caption "User's Notes:".
constexpr std::string_view kNotesIndent = "               ";  // lines up under the first note

// Neutral descriptions of the two published methods the program carries out.
constexpr std::array<std::string_view, 3> kFirstMethod = {
    " Method: a regression equation of a criterion (Y) on a predictor (X) built from a control",
    " sample's summary statistics alone (means, SDs and a paired-samples t), applied to one case "
    "to",
    " test the discrepancy between the case's obtained and predicted scores on Y.",
};
// Used in place of kFirstMethod when the correlation was given rather than recovered from the
// paired t.
constexpr std::array<std::string_view, 3> kFirstMethodFromCorrelation = {
    " Method: a regression equation of a criterion (Y) on a predictor (X) built from a control",
    " sample's summary statistics alone (means, SDs and the correlation between X and Y), applied",
    " to one case to test the discrepancy between the case's obtained and predicted scores on Y.",
};
constexpr std::array<std::string_view, 2> kSecondMethod = {
    " Method: point and interval estimates of the effect size (Z-OP) of that discrepancy and of "
    "the",
    " percentage of the control population expected to show a discrepancy more extreme than the "
    "case.",
};

using Lines = std::vector<std::string>;

// Copies the view into a new string at the end of the report.
void Add(Lines& lines, std::string_view line) { lines.emplace_back(line); }

// Line breaks in a source typed over several lines would break the report's layout.
std::string OnOneLine(std::string text) {
  // Each CR and each LF becomes its own space, so a CRLF pair turns into two spaces.
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// The exact mode's line after the references: what the mode promises, or which printed values
// cannot keep the promise in their last digit.
std::string RegressionExactModeLine(const CaseResults& res, const ExactErrors& errors,
                                    LimitsChoice limits) {
  // The two-sided choice sets both flags; a one-sided choice clears the flag of the limit it does
  // not report.
  const bool lower = limits != LimitsChoice::OneSidedUpper;
  const bool upper = limits != LimitsChoice::OneSidedLower;
  // Each pair of numbers matches the width and precision of that value's conversion in the report:
  // the predicted score 7, 3 as its %7.3f, and the percentage 1, 6 as its %1.6f. The last field is
  // false for a limit the report leaves out, and for a percentage limit the results lack, whose
  // value is then given as 0.
  const PrintedValue values[] = {
      {"the correlation", res.r, errors.r, 3, 4, true},
      {"the intercept", res.intercept, errors.intercept, 3, 4, true},
      {"the slope", res.slope, errors.slope, 3, 4, true},
      {"the standard error of estimate", res.seEst, errors.seEst, 3, 4, true},
      {"the predicted score", res.predicted, errors.predicted, 7, 3, true},
      {"the discrepancy", res.discrepancy, errors.discrepancy, 1, 4, true},
      {"Z-OP", res.zop, errors.zop, 2, 3, true},
      {"the lower limit on Z-OP", res.zLower, errors.zLower, 3, 3, lower},
      {"the upper limit on Z-OP", res.zUpper, errors.zUpper, 3, 3, upper},
      {"the t value", res.tDiscrepancy, errors.tDiscrepancy, 7, 4, true},
      {"the one-tailed probability", res.pOneTailed, errors.pOneTailed, 7, 4, true},
      {"the two-tailed probability", res.pTwoTailed, errors.pTwoTailed, 7, 4, true},
      {"the percentage", res.pct, errors.pct, 1, 6, true},
      {"the lower limit on the percentage", res.pctLower.value_or(0), errors.pctLower, 3, 4,
       res.pctLower.has_value()},
      {"the upper limit on the percentage", res.pctUpper.value_or(0), errors.pctUpper, 3, 4,
       res.pctUpper.has_value()},
  };
  return ExactModeLine(values);
}

void AddHeading(Lines& lines, bool correlationGiven) {
  Add(lines, "");
  Add(lines, ProgramTitle);
  Add(lines, "");
  Add(lines, " THIS PROGRAM IMPLEMENTS METHODS DEVELOPED IN THE FOLLOWING PAPERS:");
  // The second method block follows after an empty line, whichever first method is chosen.
  for (const auto line : correlationGiven ? kFirstMethodFromCorrelation : kFirstMethod)
    Add(lines, line);
  Add(lines, "");
  for (const auto line : kSecondMethod) Add(lines, line);
}

// The fields follow the worksheet's order, with field 5 shown as the correlation when the
// correlation was given.
void AddInputs(Lines& lines, const CaseInputs& in, const CaseResults& res, bool correlationGiven) {
  Add(lines, " INPUTS:");
  lines.push_back(FormatLine(
      " Mean for predictor variable (X) in sample used to build the equation = %7.3f", {in.meanX}));
  lines.push_back(FormatLine(
      " Standard deviation for predictor variable (X) in sample =              %7.3f", {in.sdX}));
  lines.push_back(FormatLine(
      " Mean for the criterion variable (Y) in sample =                        %7.3f", {in.meanY}));
  lines.push_back(FormatLine(
      " Standard deviation for the criterion variable (Y) in sample =          %7.3f", {in.sdY}));
  // Both the correlation and t come from the results rather than the inputs.
  if (correlationGiven) {
    lines.push_back(FormatLine(
        " Correlation between X and Y in the control sample =                    %7.4f", {res.r}));
  } else {
    lines.push_back(
        FormatLine(" t value from a paired samples t-test comparing the X and Y means =     %7.3f",
                   {res.signedT}));
  }
  // FormatLine takes only extended reals, so the sample size is converted; a whole count passes
  // %d's check that no fraction is present.
  lines.push_back(
      FormatLine(" Sample size =                                                      %7d",
                 {static_cast<ExtendedReal>(in.n)}));
  Add(lines, "");
  lines.push_back(FormatLine(
      " Case's score on the predictor (X) variable =                           %7.3f", {in.caseX}));
  lines.push_back(FormatLine(
      " Case's OBTAINED score on Y =                                           %7.3f", {in.caseY}));
  Add(lines, "");
}

// The estimated correlation appears here only when it was recovered from t; a given correlation
// was already listed among the inputs.
void AddOutputs(Lines& lines, const CaseInputs& in, const CaseResults& res, bool correlationGiven) {
  Add(lines, "");
  Add(lines, " OUTPUTS:");
  if (!correlationGiven) {
    lines.push_back(FormatLine(" Estimated correlation between X and Y =  %3.4f ", {res.r}));
  }
  // The width 3 in "%3.4f" is only a minimum, so longer values widen the line instead of being
  // cut.
  lines.push_back(FormatLine(
      " Regression equation built from the summary data:  Predicted Y =  %3.4f + (%3.4f * X)",
      {res.intercept, res.slope}));
  lines.push_back(
      FormatLine(" Standard error of estimate for regression equation =  %3.4f ", {res.seEst}));
  Add(lines, "");
  Add(lines, " ANALYSIS OF THE INDIVIDUAL CASE:");
  lines.push_back(
      FormatLine(" Case's OBTAINED score on Y =                      %7.3f", {in.caseY}));
  lines.push_back(
      FormatLine(" Case's PREDICTED score from regression equation = %7.3f", {res.predicted}));
  lines.push_back(FormatLine(
      " Discrepancy (obtained minus predicted) between individual's obtained and predicted "
      "scores =  %1.4f",
      {res.discrepancy}));
  Add(lines, "");
}

constexpr std::array<std::string_view, 2> kSignificanceHeading = {
    " Significance test (t) on the standardized discrepancy between individual's obtained ",
    " and predicted scores:",
};

// Absent percentage limits are passed as 0.
void AddResults(Lines& lines, const CaseResults& res, LimitsChoice limits) {
  AddEffectSizeLines(lines, "Z-OP", "discrepancy between obtained and predicted scores", res.zop,
                     res.zLower, res.zUpper, limits);
  AddSignificanceLines(lines, kSignificanceHeading, res.df, res.tDiscrepancy, res.pOneTailed,
                       res.pTwoTailed);
  AddPercentageLines(lines, "population obtaining a discrepancy more extreme than case", res.pct,
                     res.pctLower.value_or(0), res.pctUpper.value_or(0), limits);
}

// The percentage is estimated from the t distribution and its limits from the non-central t
// read through the normal distribution, so at small samples the point can fall outside its own
// limits. The figures stand as computed; this line keeps a reader from taking it for a fault.
void AddPercentageOutsideLimits(Lines& lines, const CaseResults& res) {
  // Each comparison runs only when its limit is present, so a report without a limit never raises
  // the note on that side.
  const bool belowLower = res.pctLower && res.pct < *res.pctLower;
  const bool aboveUpper = res.pctUpper && res.pct > *res.pctUpper;
  // The note precedes the inputs and refers to the percentage printed further down the report.
  if (!belowLower && !aboveUpper) return;
  Add(lines,
      " Note: the percentage below lies outside its 95% limits; the manual's section on accuracy "
      "explains why.");
  // A line holding one space closes the block, as it does after the notes and after the sample.
  Add(lines, " ");
}

}  // namespace

// Builds the lines in the order the overview gives. The front end's sections sit between the
// inputs and the outputs.
ComposedReport ComposeReport(const ReportRequest& request) {
  ComposedReport report;
  Lines& lines = report.lines;
  AddHeading(lines, request.correlationGiven);
  // Only results from exact mode carry error bounds, so only they get the exact mode's line.
  if (request.results.exact) {
    lines.push_back(
        RegressionExactModeLine(request.results, *request.results.exact, request.limits));
  }
  // Two empty lines separate the heading from the notes, the sample or the inputs, whichever comes
  // first.
  Add(lines, "");
  Add(lines, "");
  AddReportNotes(lines, request.notes, request.notesCaption);
  AddReportSample(lines, request.sample);
  AddPercentageOutsideLimits(lines, request.results);
  AddInputs(lines, request.inputs, request.results, request.correlationGiven);
  lines.insert(lines.end(), request.sections.lines.begin(), request.sections.lines.end());
  // The messages are copied as the sections gave them, in the same order.
  report.messages = request.sections.messages;
  AddOutputs(lines, request.inputs, request.results, request.correlationGiven);
  AddResults(lines, request.results, request.limits);
  return report;
}

// Without notes nothing is added, not even the closing line. The first note shares a line with the
// caption, and each later note is indented beneath it.
void AddReportNotes(std::vector<std::string>& lines, const std::vector<std::string>& notes,
                    const std::string& caption) {
  if (notes.empty()) return;
  lines.push_back(" " + caption + " " + notes.front());
  for (std::size_t i = 1; i < notes.size(); ++i)
    lines.push_back(std::string(kNotesIndent) + notes[i]);
  Add(lines, " ");
}

// Without a library sample nothing is added. The source is appended only when it is not empty, and
// both texts are flattened onto one line.
void AddReportSample(std::vector<std::string>& lines, const std::optional<SampleIdentity>& sample) {
  if (!sample) return;
  std::string line = " Control sample from the library: " + OnOneLine(sample->name);
  if (!sample->source.empty()) line += "; source: " + OnOneLine(sample->source);
  lines.push_back(line);
  Add(lines, " ");
}
