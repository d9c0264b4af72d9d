// The "Other analyses..." window without its window: what a library sample puts in the fields,
// when the report still names it, and what Compute gives: the report with its summary sentence,
// the control distribution the picture draws, or the rejection naming a field.

#include "desktop_models/other_analyses_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "samples/sample_store.h"

namespace {

bool Holds(const std::vector<std::string>& lines, std::string_view text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// X 100 (15), Y 90 (12), n 40 and r 0.5: the SD of X - Y is sqrt(225 + 144 - 180) = sqrt(189),
// so the paired t is 10 sqrt(40) / sqrt(189), written to 15 digits.
ControlSample SampleWithHalfCorrelation() {
  ControlSample sample;
  sample.name = "Norms 2020";
  sample.source = "Manual, table 4";
  sample.labelX = "Naming";
  sample.labelY = "Fluency";
  sample.stats = {"100", "15", "90", "12", "4.60043706228236", "40"};
  return sample;
}

TEST(OtherAnalysesModel, ASampleFillsTheFieldsOfEachAnalysis) {
  OtherAnalysesModel model;
  model.UseSample(SampleWithHalfCorrelation(), SampleSide::Y);
  EXPECT_EQ(model.Text(CaseField::Mean), "90");
  EXPECT_EQ(model.Text(CaseField::Sd), "12");
  EXPECT_EQ(model.Text(CaseField::N), "40");
  EXPECT_EQ(model.Text(CaseField::MeanX), "100");
  EXPECT_EQ(model.Text(CaseField::SdY), "12");
  EXPECT_EQ(model.Text(CaseField::R), "0.5");
  model.UseSample(SampleWithHalfCorrelation(), SampleSide::X);
  EXPECT_EQ(model.Text(CaseField::Mean), "100");
  EXPECT_EQ(model.Text(CaseField::Sd), "15");
  // A sample that holds r gives it as it was typed.
  ControlSample withR = SampleWithHalfCorrelation();
  withR.stats[4] = "";
  withR.r = "0.50";
  model.UseSample(withR, SampleSide::Y);
  EXPECT_EQ(model.Text(CaseField::R), "0.50");
  EXPECT_EQ(model.Text(CaseField::MeanX), "100");
}

// A look at the library changes nothing: an absent library is not created, and one that is
// there lists its samples.
TEST(OtherAnalysesModel, ListsTheLibraryOnlyWhereItExists) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quenlock-model";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string library = (folder / "samples.sqlite").string();
  OtherAnalysesModel model;
  model.ReloadSamples(library);
  EXPECT_TRUE(model.Samples().empty());
  EXPECT_FALSE(model.LibraryProblem());
  EXPECT_FALSE(std::filesystem::exists(library));

  SampleStore(library).Add(SampleWithHalfCorrelation());
  model.ReloadSamples(library);
  ASSERT_EQ(model.Samples().size(), 1u);
  EXPECT_EQ(model.Samples()[0].name, "Norms 2020");
  std::filesystem::remove_all(folder);
}

TEST(OtherAnalysesModel, NoCorrelationFromStatisticsThatCannotGiveOne) {
  ControlSample sample = SampleWithHalfCorrelation();
  for (const char* t : {"0", "abc", "0.1"}) {  // 0.1: a difference SD beyond sX + sY, |r| > 1
    sample.stats[4] = t;
    EXPECT_EQ(CorrelationTextOf(sample), std::nullopt) << t;
  }
}

TEST(OtherAnalysesModel, TheReportNamesTheSampleUntilItsValuesAreChanged) {
  OtherAnalysesModel model;
  model.UseSample(SampleWithHalfCorrelation(), SampleSide::Y);
  model.EditField(CaseField::Case, "70");
  const RunContext quiet;
  EXPECT_TRUE(Holds(model.Compute(quiet).report, "Control sample from the library: Norms 2020"));
  model.EditField(CaseField::Sd, "12");  // unchanged: still the sample's
  EXPECT_TRUE(model.SampleInUse());
  model.EditField(CaseField::Sd, "13");
  EXPECT_FALSE(model.SampleInUse());
  EXPECT_FALSE(Holds(model.Compute(quiet).report, "Control sample from the library"));
}

TEST(OtherAnalysesModel, ComputeGivesTheReportItsSummaryAndTheControlDistribution) {
  OtherAnalysesModel model;
  model.SetText(CaseField::Mean, "12.78");
  model.SetText(CaseField::Sd, "3.45");
  model.SetText(CaseField::N, "16");
  model.SetText(CaseField::Case, "4");
  model.SetNotes({"Seen in clinic"});
  const OtherAnalysisOutcome outcome = model.Compute({});
  ASSERT_FALSE(outcome.rejection);
  EXPECT_TRUE(Holds(outcome.report, "Seen in clinic"));
  // The published example: about 1.30% of the controls below the case.
  EXPECT_NE(outcome.summary.plain.find("1.30%"), std::string::npos) << outcome.summary.plain;
  EXPECT_EQ(outcome.report.back(), "Summary: " + outcome.summary.plain);
  ASSERT_TRUE(outcome.distribution);
  EXPECT_DOUBLE_EQ(outcome.distribution->mean, 12.78);
  EXPECT_DOUBLE_EQ(outcome.distribution->sd, 3.45);
  EXPECT_DOUBLE_EQ(outcome.distribution->caseValue, 4);
  EXPECT_EQ(outcome.distribution->quantity, "Score") << "no sample to name it";
  EXPECT_FALSE(outcome.regression);
  model.UseSample(SampleWithHalfCorrelation(), SampleSide::X);
  model.SetText(CaseField::Case, "80");
  EXPECT_EQ(model.Compute({}).distribution->quantity, "Naming");
}

TEST(OtherAnalysesModel, EachAnalysisDrawsTheQuantityItTests) {
  OtherAnalysesModel model;
  model.UseSample(SampleWithHalfCorrelation(), SampleSide::Y);
  model.SetText(CaseField::CaseX, "110");
  model.SetText(CaseField::CaseY, "75");
  struct Row {
    SingleCaseAnalysis analysis;
    double mean, sd, caseValue;
    const char* quantity;  // in the sample's names for X and Y
  };
  // Closed forms: X - Y has mean 10 and SD sqrt(189); z_X - z_Y has mean 0 and SD sqrt(2 - 2r)
  // = 1 and lies at 10/15 + 15/12; Y given X has SD 12 sqrt(0.75 * 39/38) and the case lies
  // 75 - (90 + 0.4 * 10) from its prediction.
  const Row rows[] = {
      {SingleCaseAnalysis::Difference, 10, std::sqrt(189.0), 35, "Difference Naming - Fluency"},
      {SingleCaseAnalysis::StandardizedDifference, 0, 1, 10.0 / 15 + 15.0 / 12,
       "Difference between the z scores of Naming and Fluency"},
      {SingleCaseAnalysis::Regression, 0, 12 * std::sqrt(0.75 * 39 / 38), -19,
       "Discrepancy from the predicted Fluency"},
  };
  for (const Row& row : rows) {
    model.SetAnalysis(row.analysis);
    const OtherAnalysisOutcome outcome = model.Compute({});
    ASSERT_TRUE(outcome.distribution) << AnalysisName(row.analysis);
    EXPECT_NEAR(outcome.distribution->mean, row.mean, 1e-9);
    EXPECT_NEAR(outcome.distribution->sd, row.sd, 1e-9);
    EXPECT_NEAR(outcome.distribution->caseValue, row.caseValue, 1e-9);
    EXPECT_EQ(outcome.distribution->quantity, row.quantity);
    EXPECT_EQ(outcome.regression.has_value(), row.analysis == SingleCaseAnalysis::Regression);
  }
}

TEST(OtherAnalysesModel, BadEntriesAreRefusedOnTheirFieldWithNothingComputed) {
  OtherAnalysesModel model;
  model.SetText(CaseField::Mean, "50");
  model.SetText(CaseField::Sd, "0");
  model.SetText(CaseField::N, "20");
  model.SetText(CaseField::Case, "40");
  const OtherAnalysisOutcome outcome = model.Compute({});
  ASSERT_TRUE(outcome.rejection);
  EXPECT_EQ(outcome.rejection->field, CaseField::Sd);
  EXPECT_TRUE(outcome.report.empty());
  EXPECT_FALSE(outcome.distribution);
}

TEST(OtherAnalysesModel, AReportIsOutOfDateOnceAnythingItWasComputedFromChanges) {
  struct Row {
    const char* change;
    std::function<void(OtherAnalysesModel&)> make;
  };
  const std::vector<Row> rows = {
      {"a field", [](OtherAnalysesModel& m) { m.EditField(CaseField::Case, "5"); }},
      {"the analysis",
       [](OtherAnalysesModel& m) { m.SetAnalysis(SingleCaseAnalysis::Difference); }},
      {"the limits", [](OtherAnalysesModel& m) { m.SetLimits(LimitsChoice::OneSidedLower); }},
      {"the tail", [](OtherAnalysesModel& m) { m.SetTail(Tail::Upper); }},
      {"the notes", [](OtherAnalysesModel& m) { m.SetNotes({"later"}); }},
      {"the sample named",
       [](OtherAnalysesModel& m) { m.UseSample(SampleWithHalfCorrelation(), SampleSide::Y); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.change);
    OtherAnalysesModel model;
    model.SetText(CaseField::Mean, "12.78");
    model.SetText(CaseField::Sd, "3.45");
    model.SetText(CaseField::N, "16");
    model.SetText(CaseField::Case, "4");
    EXPECT_FALSE(model.ReportOutOfDate()) << "no report yet";
    ASSERT_FALSE(model.Compute({}).rejection);
    EXPECT_FALSE(model.ReportOutOfDate());
    row.make(model);
    EXPECT_TRUE(model.ReportOutOfDate());
    model.EditField(CaseField::Sd, "0");
    ASSERT_TRUE(model.Compute({}).rejection);
    EXPECT_TRUE(model.ReportOutOfDate()) << "a refused Compute leaves the report as it was";
  }
}

}  // namespace
