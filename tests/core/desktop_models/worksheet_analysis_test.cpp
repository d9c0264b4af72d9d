// A Compute's analysis away from the worksheet: the worked example's report with the notes and
// the sections asked for, or the analysis's own rejection.

#include "desktop_models/worksheet_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

#include "analysis/impossible_t.h"
#include "core/analysis/worked_example.h"
#include "core/analysis/worked_example_report.h"

namespace {

TEST(AnalyseWorksheet, ReportsTheWorkedExampleWithItsNotesAndSections) {
  std::setlocale(LC_ALL, "C");
  WorksheetAnalysis analysis;
  analysis.inputs = WorkedExampleInputs();
  analysis.limits = LimitsChoice::OneSidedLower;
  analysis.report.notes = {"a note"};
  analysis.report.sections = {{" a section line"}, {"a message"}};
  const auto outcome = AnalyseWorksheet(analysis, {});
  ASSERT_TRUE(std::holds_alternative<AnalysedReport>(outcome));
  const AnalysedReport& report = std::get<AnalysedReport>(outcome);

  // A section goes before the empty line that opens the outputs.
  const Lines withNotes = InsertedBefore(WorkedExampleReport(LimitsChoice::OneSidedLower),
                                         " INPUTS:", {" User's Notes: a note", " "});
  const auto outputs = std::find(withNotes.begin(), withNotes.end(), " OUTPUTS:");
  ASSERT_NE(outputs, withNotes.end());
  Lines expected(withNotes.begin(), outputs - 1);
  expected.push_back(" a section line");
  expected.insert(expected.end(), outputs - 1, withNotes.end());
  ExpectSameLines(report.lines, expected);
  EXPECT_EQ(report.messages, std::vector<std::string>{"a message"});
  EXPECT_EQ(report.values.limits, LimitsChoice::OneSidedLower);
}

TEST(AnalyseWorksheet, AnImpossibleTIsTheAnalysissRejection) {
  WorksheetAnalysis analysis;
  analysis.inputs = WorkedExampleInputs();
  analysis.inputs.meanY = 100;  // the paired t cannot then be 6.5
  const auto outcome = AnalyseWorksheet(analysis, {});
  ASSERT_TRUE(std::holds_alternative<FieldRejection>(outcome));
  EXPECT_EQ(std::get<FieldRejection>(outcome).message,
            std::string(kImpossibleTMessage) + "\r" + ImpossibleTReason(analysis.inputs));
  EXPECT_EQ(std::get<FieldRejection>(outcome).field, kFieldT);
}

}  // namespace
