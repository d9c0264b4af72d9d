// A Compute's analysis away from the worksheet: the same report the analysis and the report
// composer give apart, or the analysis's own rejection.

#include "desktop_models/worksheet_analysis.h"

#include <gtest/gtest.h>

#include <clocale>

#include "core/analysis/worked_example.h"

namespace {

TEST(AnalyseWorksheet, GivesTheReportTheAnalysisAndTheComposerGiveApart) {
  std::setlocale(LC_ALL, "C");
  WorksheetAnalysis analysis;
  analysis.inputs = WorkedExampleInputs();
  analysis.limits = LimitsChoice::OneSidedLower;
  analysis.report.notes = {"a note"};
  analysis.report.sections = {{" a section line"}, {"a message"}};
  const auto outcome = AnalyseWorksheet(analysis, {});
  ASSERT_TRUE(std::holds_alternative<AnalysedReport>(outcome));
  const AnalysedReport& report = std::get<AnalysedReport>(outcome);

  ReportRequest apart = analysis.report;
  apart.inputs = analysis.inputs;
  apart.results = std::get<CaseResults>(AnalyseCase(apart.inputs, LimitsChoice::OneSidedLower, {}));
  apart.limits = LimitsChoice::OneSidedLower;
  const ComposedReport composed = ComposeReport(apart);
  EXPECT_EQ(report.lines, composed.lines);
  EXPECT_EQ(report.messages, std::vector<std::string>{"a message"});
  EXPECT_TRUE(report.values.results == apart.results);
  EXPECT_EQ(report.values.limits, LimitsChoice::OneSidedLower);
}

TEST(AnalyseWorksheet, AnImpossibleTIsTheAnalysissRejection) {
  WorksheetAnalysis analysis;
  analysis.inputs = WorkedExampleInputs();
  analysis.inputs.meanY = 100;  // the paired t cannot then be 6.5
  const auto outcome = AnalyseWorksheet(analysis, {});
  ASSERT_TRUE(std::holds_alternative<FieldRejection>(outcome));
  EXPECT_EQ(std::get<FieldRejection>(outcome).message, kImpossibleTMessage);
  EXPECT_EQ(std::get<FieldRejection>(outcome).field, kFieldT);
}

}  // namespace
