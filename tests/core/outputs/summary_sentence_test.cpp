#include "outputs/summary_sentence.h"

#include <gtest/gtest.h>

#include "core/analysis/worked_example.h"
#include "outputs/apa_numbers.h"

namespace {

// The minus sign the sentences must use, spelled out so a hyphen cannot pass for it.
const std::string M = "\xE2\x88\x92";

ReportedCase Analysed(const CaseInputs& inputs, LimitsChoice limits) {
  const RunContext noWarnings{
      [](const std::string& warning) { ADD_FAILURE() << "unexpected warning: " << warning; }};
  const AnalysisOutcome outcome = AnalyseCase(inputs, limits, noWarnings);
  EXPECT_TRUE(std::holds_alternative<CaseResults>(outcome));
  return {inputs, std::get<CaseResults>(outcome), limits, {}};
}

// The worked example's case placed as far above its prediction (96.0961) as it lies below it.
CaseInputs MirroredCase() {
  CaseInputs in = WorkedExampleInputs();
  in.caseY = 2 * 96.09610L - 80;
  return in;
}

// A case far out in the tail, with values set by hand so p and the percentage fall below what
// two or three decimals can show.
ReportedCase RareCase() {
  ReportedCase rare;
  rare.inputs = WorkedExampleInputs();
  rare.inputs.caseY = 30;
  rare.results.predicted = 96.0961L;
  rare.results.discrepancy = -66.0961L;
  rare.results.tDiscrepancy = -8.2473L;
  rare.results.df = 38;
  rare.results.pOneTailed = 2.6e-10L;
  rare.results.pTwoTailed = 5.2e-10L;
  rare.results.zop = -8.51L;
  rare.results.zLower = -10.52L;
  rare.results.zUpper = -6.48L;
  rare.results.pct = 2.6e-8L;
  rare.results.pctLower = 1.1e-12L;
  rare.results.pctUpper = 0.0047L;
  return rare;
}

TEST(SummarySentence, CarriesEachKindOfLimitsBothSignsAndTinyValues) {
  // Figures from the published worked example (Z-OP and the percentage with their two-sided,
  // lower and upper limits) and, for the mirrored case, from the symmetry of the method:
  // opposite discrepancies share the percentage limits and mirror the Z-OP interval about zero.
  const std::string below =
      "The case's obtained score on Y (80.00) was 16.10 below the score predicted from X (96.10), "
      "t(38) = " +
      M + "2.01, p = .026 one-tailed (two-tailed p = .052).";
  const std::string percentage =
      " The estimated percentage of the control population with a more extreme discrepancy is "
      "2.59%, ";
  struct Row {
    ReportedCase reported;
    std::string expected;
    const char* source;
  };
  const Row rows[] = {
      {Analysed(WorkedExampleInputs(), LimitsChoice::TwoSided),
       below + " Z-OP = " + M + "2.07, 95% CI [" + M + "2.63, " + M + "1.45]." + percentage +
           "95% CI [0.43%, 7.38%].",
       "worked example, two-sided"},
      {Analysed(WorkedExampleInputs(), LimitsChoice::OneSidedLower),
       below + " Z-OP = " + M + "2.07, one-sided 95% lower limit " + M + "2.53." + percentage +
           "one-sided 95% lower limit 0.57%.",
       "worked example, one-sided lower"},
      {Analysed(WorkedExampleInputs(), LimitsChoice::OneSidedUpper),
       below + " Z-OP = " + M + "2.07, one-sided 95% upper limit " + M + "1.54." + percentage +
           "one-sided 95% upper limit 6.18%.",
       "worked example, one-sided upper"},
      {Analysed(MirroredCase(), LimitsChoice::TwoSided),
       "The case's obtained score on Y (112.19) was 16.10 above the score predicted from X "
       "(96.10), t(38) = 2.01, p = .026 one-tailed (two-tailed p = .052). Z-OP = 2.07, 95% CI "
       "[1.45, 2.63]." +
           percentage + "95% CI [0.43%, 7.38%].",
       "mirrored worked example"},
      {RareCase(),
       "The case's obtained score on Y (30.00) was 66.10 below the score predicted from X "
       "(96.10), t(38) = " +
           M + "8.25, p < .001 one-tailed (two-tailed p < .001). Z-OP = " + M + "8.51, 95% CI [" +
           M + "10.52, " + M +
           "6.48]. The estimated percentage of the control population with a more extreme "
           "discrepancy is below 0.01%, 95% CI [< 0.01%, < 0.01%].",
       "values below what the decimals show"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(SummarizeCase(row.reported).plain, row.expected);
  }
}

TEST(SummarySentence, HtmlEscapesTheLabelsAndSetsTAndPInItalics) {
  ReportedCase reported = RareCase();
  reported.labels = {"Vocabulary", "Reading <R&D>"};
  const std::string html = SummarizeCase(reported).html;
  EXPECT_TRUE(html.starts_with("The case's obtained score on Reading &lt;R&amp;D&gt; (30.00)"))
      << html;
  EXPECT_NE(html.find("predicted from Vocabulary (96.10), <i>t</i>(38) = " + M +
                      "8.25, "
                      "<i>p</i> &lt; .001 one-tailed (two-tailed <i>p</i> &lt; .001)."),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("95% CI [&lt; 0.01%, &lt; 0.01%]."), std::string::npos) << html;
}

TEST(ReportedCase, TakesTheLabelsALibrarySampleGives) {
  ReportRequest request;
  EXPECT_EQ(ReportedCaseOf(request).labels.x, "X") << "no sample";
  request.sample = SampleIdentity{"Norms", "", "", "Reading"};
  const VariableLabels labels = ReportedCaseOf(request).labels;
  EXPECT_EQ(labels.x, "X") << "a sample that leaves X unnamed";
  EXPECT_EQ(labels.y, "Reading");
}

TEST(ApaNumbers, RoundAtTheShownDigits) {
  // Boundaries of the rules themselves: zero loses its sign, .001 is the smallest p shown and
  // rounding up to it does not count, 0.01% and 99.99% bound the percentages.
  struct Row {
    std::string actual, expected;
  };
  const Row rows[] = {
      {StatisticText(-0.004L, 2), "0.00"},
      {StatisticText(-0.005001L, 2), M + "0.01"},
      {StatisticText(1234.5678L, 2), "1234.57"},
      {PValueClause(0.001L), "= .001"},
      {PValueClause(0.000999L), "< .001"},
      {PValueClause(0.0515L), "= .052"},
      {PValueClause(1.0L), "= 1.000"},
      {PercentText(0.01L), "0.01%"},
      {PercentText(0.0099L), "< 0.01%"},
      {PercentText(99.995L), "> 99.99%"},
      {PercentText(50.0L), "50.00%"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected);
}

}  // namespace
