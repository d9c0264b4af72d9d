#include "analysis/report.h"

#include <gtest/gtest.h>

#include <clocale>

#include "worked_example.h"

namespace {

using Lines = std::vector<std::string>;

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

// The worked example's report with two-sided limits, as the results viewer shows it first.
const Lines kTwoSidedReport = {
    "",
    "Quenlock.exe: Builds a regression equation from summary data and applies it to a case's "
    "scores",
    "",
    " THIS PROGRAM IMPLEMENTS METHODS DEVELOPED IN THE FOLLOWING PAPERS:",
    " Method: a regression equation of a criterion (Y) on a predictor (X) built from a control",
    " sample's summary statistics alone (means, SDs and a paired-samples t), applied to one case "
    "to",
    " test the discrepancy between the case's obtained and predicted scores on Y.",
    "",
    " Method: point and interval estimates of the effect size (Z-OP) of that discrepancy and of "
    "the",
    " percentage of the control population expected to show a discrepancy more extreme than the "
    "case.",
    "",
    "",
    " INPUTS:",
    " Mean for predictor variable (X) in sample used to build the equation = 100.000",
    " Standard deviation for predictor variable (X) in sample =               15.000",
    " Mean for the criterion variable (Y) in sample =                         90.000",
    " Standard deviation for the criterion variable (Y) in sample =           12.000",
    " t value from a paired samples t-test comparing the X and Y means =       6.500",
    " Sample size =                                                           40",
    "",
    " Case's score on the predictor (X) variable =                           110.000",
    " Case's OBTAINED score on Y =                                            80.000",
    "",
    "",
    " OUTPUTS:",
    " Estimated correlation between X and Y =  0.7620 ",
    " Regression equation built from the summary data:  Predicted Y =  29.0388 + (0.6096 * X)",
    " Standard error of estimate for regression equation =  7.8723 ",
    "",
    " ANALYSIS OF THE INDIVIDUAL CASE:",
    " Case's OBTAINED score on Y =                       80.000",
    " Case's PREDICTED score from regression equation =  96.096",
    " Discrepancy (obtained minus predicted) between individual's obtained and predicted scores =  "
    "-16.0961",
    "",
    " Effect size (Z-OP) for discrepancy between obtained and predicted scores (plus 95% CI): ",
    " Effect size (Z-OP) = -2.071 (95% CI = -2.630  to  -1.448)",
    "",
    " Significance test (t) on the standardized discrepancy between individual's obtained ",
    " and predicted scores:",
    " t value on  38 df =      -2.0084",
    " One-tailed probability =  0.0259",
    " Two-tailed probability =  0.0517",
    "",
    " Estimated percentage of population obtaining a discrepancy more extreme than case = "
    "2.587156%",
    " 95% confidence limits on the percentage = 0.4266% to 7.3840% ",
    "",
};

// Indices of the lines that change with the limits choice.
constexpr std::size_t kEffectSizeHeading = 34;
constexpr std::size_t kEffectSizeLine = 35;
constexpr std::size_t kPercentageLimitLine = 44;

Lines WithLimitLines(const char* heading, const char* effectSize, const char* percentage) {
  Lines lines = kTwoSidedReport;
  lines[kEffectSizeHeading] = heading;
  lines[kEffectSizeLine] = effectSize;
  lines[kPercentageLimitLine] = percentage;
  return lines;
}

void ExpectSameLines(const Lines& actual, const Lines& expected) {
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << "first difference at line " << i;
  }
  ASSERT_EQ(actual.size(), expected.size());
}

ReportRequest WorkedExampleRequest(LimitsChoice limits) {
  ReportRequest request;
  request.inputs = WorkedExampleInputs();
  const AnalysisOutcome outcome = AnalyseCase(request.inputs, limits, {});
  request.results = std::get<CaseResults>(outcome);
  request.limits = limits;
  return request;
}

TEST_F(ReportTest, WorkedExampleForEachLimitsChoice) {
  // The limits agree with the published "near" values: Z-OP -2.63 to -1.45, percentage 0.43 to
  // 7.38; one-sided -2.53 and 0.57, or -1.54 and 6.18.
  struct Row {
    LimitsChoice limits;
    Lines expected;
    const char* source;
  };
  const Row rows[] = {
      {LimitsChoice::TwoSided, kTwoSidedReport, "two-sided"},
      {LimitsChoice::OneSidedLower,
       WithLimitLines(" Effect size (Z-OP) for discrepancy between obtained and predicted scores "
                      "(plus 95% lower limit): ",
                      " Effect size (Z-OP) = -2.071 (95% lower limit = -2.532 )",
                      " 95% (one-sided) lower confidence limit on the percentage = 0.5668%"),
       "one-sided lower"},
      {LimitsChoice::OneSidedUpper,
       WithLimitLines(" Effect size (Z-OP) for discrepancy between obtained and predicted scores "
                      "(plus 95% upper limit): ",
                      " Effect size (Z-OP) = -2.071 (95% upper limit = -1.540 )",
                      " 95% (one-sided) upper confidence limit on the percentage = 6.1824%"),
       "one-sided upper"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const ComposedReport report = ComposeReport(WorkedExampleRequest(row.limits));
    ExpectSameLines(report.lines, row.expected);
    EXPECT_TRUE(report.messages.empty());
  }
}

TEST_F(ReportTest, NotesAddTheirLines) {
  ReportRequest request = WorkedExampleRequest(LimitsChoice::TwoSided);
  request.notes = {"first", "second", "third"};
  Lines expected = kTwoSidedReport;
  const auto inputs = std::find(expected.begin(), expected.end(), " INPUTS:");
  expected.insert(inputs,
                  {" User's Notes: first", "               second", "               third", " "});
  ExpectSameLines(ComposeReport(request).lines, expected);
}

TEST_F(ReportTest, LibrarySampleIsNamedAfterTheNotesOnOneLine) {
  ReportRequest request = WorkedExampleRequest(LimitsChoice::TwoSided);
  request.notes = {"first"};
  const std::optional<SampleIdentity> samples[] = {
      SampleIdentity{"Older adults", "Table 2,\np. 14", "Vocabulary", "Naming"},
      SampleIdentity{"No source", "", "", ""}};
  const std::string expectedLines[] = {
      " Control sample from the library: Older adults; source: Table 2, p. 14",
      " Control sample from the library: No source"};
  for (int k = 0; k < 2; ++k) {
    request.sample = samples[k];
    Lines expected = kTwoSidedReport;
    const auto inputs = std::find(expected.begin(), expected.end(), " INPUTS:");
    expected.insert(inputs, {" User's Notes: first", " ", expectedLines[k], " "});
    ExpectSameLines(ComposeReport(request).lines, expected);
  }
}

TEST_F(ReportTest, ReferenceLinesFitTheirLayout) {
  const Lines lines = ComposeReport(WorkedExampleRequest(LimitsChoice::TwoSided)).lines;
  constexpr std::size_t kWidestReferenceLine = 102;
  for (const std::size_t i : {4, 5, 6, 8, 9}) {
    SCOPED_TRACE(lines[i]);
    EXPECT_LE(lines[i].size(), kWidestReferenceLine);
    EXPECT_EQ(lines[i].substr(0, 2).front(), ' ');
    EXPECT_NE(lines[i][1], ' ');
  }
}

// Sections come formatted; the report puts them between the inputs and the outputs as they are
// and passes their messages on.
TEST_F(ReportTest, SectionsGoBetweenTheInputsAndTheOutputs) {
  ReportRequest request = WorkedExampleRequest(LimitsChoice::TwoSided);
  const Lines plain = ComposeReport(request).lines;
  request.sections = {{" first section line", ""}, {"a message"}};
  const ComposedReport report = ComposeReport(request);
  const auto outputs = std::find(plain.begin(), plain.end(), " OUTPUTS:");
  ASSERT_NE(outputs, plain.end());
  // The outputs block opens with an empty line.
  Lines expected(plain.begin(), outputs - 1);
  expected.insert(expected.end(), {" first section line", ""});
  expected.insert(expected.end(), outputs - 1, plain.end());
  ExpectSameLines(report.lines, expected);
  EXPECT_EQ(report.messages, Lines{"a message"});
}

}  // namespace
