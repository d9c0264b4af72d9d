/*
 * Checks the composed report of the worked example line by line. The fixture sets the C locale
 * before each test, and WorkedExampleRequest analyses the example's inputs under one limits choice
 * and packs inputs, results and limits into a request. Each test then alters that request with
 * notes, a library sample or sections. It builds the expected lines by inserting into the
 * example's report at a known line, such as " INPUTS:" or the empty line before " OUTPUTS:".
 */
#include "analysis/report.h"

#include <gtest/gtest.h>

#include <clocale>

#include "worked_example.h"
#include "worked_example_report.h"

namespace {

class ReportTest : public ::testing::Test {
 protected:
  // The C locale fixes the decimal point to '.', which every expected number in the report lines
  // assumes.
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

ReportRequest WorkedExampleRequest(LimitsChoice limits) {
  ReportRequest request;
  request.inputs = WorkedExampleInputs();
  // std::get throws if the outcome holds anything other than CaseResults, so a rejected worked
  // example stops the test here rather than at a later comparison.
  const AnalysisOutcome outcome = AnalyseCase(request.inputs, limits, {});
  request.results = std::get<CaseResults>(outcome);
  request.limits = limits;
  return request;
}

TEST_F(ReportTest, WorkedExampleForEachLimitsChoice) {
  for (const LimitsChoice limits : kLimitsChoices) {
    SCOPED_TRACE(LimitsName(limits));
    const ComposedReport report = ComposeReport(WorkedExampleRequest(limits));
    ExpectSameLines(report.lines, WorkedExampleReport(limits));
    EXPECT_TRUE(report.messages.empty());
  }
}

TEST_F(ReportTest, NotesAddTheirLines) {
  ReportRequest request = WorkedExampleRequest(LimitsChoice::TwoSided);
  request.notes = {"first", "second", "third"};
  Lines expected = WorkedExampleReport(LimitsChoice::TwoSided);
  // Notes go just before the INPUTS heading; later notes are indented to line up under the first,
  // and a single-space line follows them.
  const auto inputs = std::find(expected.begin(), expected.end(), " INPUTS:");
  expected.insert(inputs,
                  {" User's Notes: first", "               second", "               third", " "});
  ExpectSameLines(ComposeReport(request).lines, expected);
}

TEST_F(ReportTest, LibrarySampleIsNamedAfterTheNotesOnOneLine) {
  ReportRequest request = WorkedExampleRequest(LimitsChoice::TwoSided);
  request.notes = {"first"};
  // The first source holds a line break that the expected line shows as a space; the second has an
  // empty source, so no "; source:" part appears at all.
  const std::optional<SampleIdentity> samples[] = {
      SampleIdentity{"Older adults", "Table 2,\np. 14", "Vocabulary", "Naming"},
      SampleIdentity{"No source", "", "", ""}};
  const std::string expectedLines[] = {
      " Control sample from the library: Older adults; source: Table 2, p. 14",
      " Control sample from the library: No source"};
  for (int k = 0; k < 2; ++k) {
    request.sample = samples[k];
    Lines expected = WorkedExampleReport(LimitsChoice::TwoSided);
    const auto inputs = std::find(expected.begin(), expected.end(), " INPUTS:");
    expected.insert(inputs, {" User's Notes: first", " ", expectedLines[k], " "});
    ExpectSameLines(ComposeReport(request).lines, expected);
  }
}

TEST_F(ReportTest, ReferenceLinesFitTheirLayout) {
  const Lines lines = ComposeReport(WorkedExampleRequest(LimitsChoice::TwoSided)).lines;
  constexpr std::size_t kWidestReferenceLine = 102;
  // Indices 4 to 6 and 8 to 9 are the method description lines of the two-sided report; each must
  // start with exactly one space and stay within 102 characters.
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
  // The report is expected to gain the lines " first section line" and an empty line, and to pass
  // on "a message" as its only message.
  request.sections = {{" first section line", ""}, {"a message"}};
  const ComposedReport report = ComposeReport(request);
  const auto outputs = std::find(plain.begin(), plain.end(), " OUTPUTS:");
  ASSERT_NE(outputs, plain.end());
  // The outputs block opens with an empty line.
  Lines expected(plain.begin(), outputs - 1);
  expected.insert(expected.end(), {" first section line", ""});
  // Copying from outputs - 1 keeps the empty line that opens the outputs block after the inserted
  // section lines.
  expected.insert(expected.end(), outputs - 1, plain.end());
  ExpectSameLines(report.lines, expected);
  EXPECT_EQ(report.messages, Lines{"a message"});
}

}  // namespace
