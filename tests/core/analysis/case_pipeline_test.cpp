/*
 * Runs whole cases through RunCase, from field texts to the rejection, figures and report lines it
 * returns. The worked example, with one-sided lower limits and one note, must give the worked
 * example's report with the note's lines inserted before " INPUTS:". A field that fails its check
 * must stop the case before analysis. Without a report request, only the figures come back.
 */
#include "analysis/case_pipeline.h"

#include <gtest/gtest.h>

#include <clocale>

#include "worked_example.h"
#include "worked_example_report.h"

namespace {

CaseRequest WorkedExampleRequest() {
  CaseRequest request;
  request.texts = WorkedExampleTexts();
  request.limits = LimitsChoice::OneSidedLower;
  // emplace() creates the report request, so every test that keeps it gets a report.
  request.report.emplace().notes = {"a note"};
  return request;
}

TEST(RunCase, ReportsTheWorkedExample) {
  // Sets the C locale so the report's numbers are formatted as the expected lines are.
  std::setlocale(LC_ALL, "C");
  const CaseOutcome outcome = RunCase(WorkedExampleRequest(), {});
  ASSERT_FALSE(outcome.rejection);
  ASSERT_TRUE(outcome.results);
  ExpectSameLines(outcome.report.lines,
                  InsertedBefore(WorkedExampleReport(LimitsChoice::OneSidedLower),
                                 " INPUTS:", {" User's Notes: a note", " "}));
}

TEST(RunCase, AFieldThatFailsItsCheckStopsTheCaseBeforeTheAnalysis) {
  struct Row {
    std::string sampleSize;
    bool accepted;
    const char* source;
  };
  const Row rows[] = {
      {"40", true, "accepted: analysis and report"},
      {"3", false, "a field check fails: nothing is analysed"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    CaseRequest request = WorkedExampleRequest();
    // Field numbers start at 1, so kFieldN - 1 indexes its text; "3" is below the sample size of 4
    // that the analysis accepts.
    request.texts[kFieldN - 1] = row.sampleSize;
    const CaseOutcome outcome = RunCase(request, {});
    EXPECT_EQ(outcome.inputs.has_value(), row.accepted);
    EXPECT_EQ(outcome.rejection.has_value(), !row.accepted);
    EXPECT_EQ(outcome.results.has_value(), row.accepted);
    EXPECT_EQ(outcome.report.lines.empty(), !row.accepted);
  }
}

TEST(RunCase, WithoutAReportRequestOnlyTheFiguresComeBack) {
  CaseRequest request = WorkedExampleRequest();
  request.report.reset();
  const CaseOutcome outcome = RunCase(request, {});
  EXPECT_TRUE(outcome.results);
  EXPECT_TRUE(outcome.report.lines.empty());
}

}  // namespace
