// The case series without its window: its table of cases, the control samples it offers, a run
// with the worksheet's choices of the moment, when its results are out of date, and its CSV.

#include "desktop_models/case_series_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "cases/csv_rows.h"
#include "core/samples/temp_folder.h"
#include "desktop_models/report_log.h"
#include "desktop_models/worksheet_model.h"
#include "samples/library_location.h"
#include "samples/sample_store.h"

namespace {

// Each controller runs its series on two worker threads.
constexpr int kThreads = 2;
// The worked example's six control statistics, typed into worksheet fields 1 to 6.
const std::array<std::string, kSampleStatCount> kControls = {"100", "15", "90", "12", "6.5", "40"};

// Pastes cases as the window does.
void Add(CaseSeriesController& series, std::string_view pasted) {
  // std::get throws if CasesFromPaste refused the text, so only accepted pastes reach the table.
  series.AppendCases(std::get<std::vector<CaseEntry>>(CasesFromPaste(pasted)));
}

ControlSample Sample(const std::string& name, std::array<std::string, kSampleStatCount> stats) {
  ControlSample sample;
  sample.name = name;
  sample.stats = std::move(stats);
  return sample;
}

class CaseSeriesControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::setlocale(LC_ALL, "C");
    // Fields are numbered from 1, so field k gets kControls[k - 1]; fields past kSampleStatCount
    // keep what they had.
    for (int k = 1; k <= kSampleStatCount; ++k) worksheet.SetFieldText(k, kControls[k - 1]);
  }

  std::unique_ptr<CaseSeriesController> Controller() {
    return std::make_unique<CaseSeriesController>(worksheet, library, kThreads);
  }

  // Waits for the run to end; a run of a few cases ends well within the bound.
  static void Finish(const CaseSeriesController& series) {
    // 60000 looks of 5 ms bound the wait at about five minutes; ASSERT_FALSE then fails rather
    // than hangs.
    constexpr int kLooks = 60000;
    for (int look = 0; look < kLooks && series.Running(); ++look)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(series.Running());
  }

  TempFolder folder;
  // Members are initialised in declaration order, so folder exists before library names a file in
  // it, and options before worksheet is given it.
  std::string library = folder.File("library.sqlite");
  AnalysisOptions options;
  WorksheetModel worksheet{{}, options};
};

TEST_F(CaseSeriesControllerTest, TheTableTakesTypedPastedAndImportedCases) {
  auto series = Controller();
  series->SetCell(0, CaseColumn::X, "");  // nothing typed: no case yet
  EXPECT_TRUE(series->Entries().empty());
  series->SetCell(0, CaseColumn::Id, "A1");
  series->SetCell(0, CaseColumn::X, "110");
  series->SetCell(0, CaseColumn::Y, "80");
  series->SetCell(5, CaseColumn::Id, "beyond");  // no row 5 to type into
  // The blank middle line is dropped by the paste, so rows 0 to 2 hold A1, A2 and A3.
  Add(*series, "A2\t95\t91\n\t\t\nA3\t1\t2\n");
  EXPECT_EQ(std::get<std::string>(CasesFromPaste("A4\t1\t2\t3\n")),
            "Line 1 of the pasted text has 4 columns; expected 3 columns (ID, X, Y) or 2 "
            "columns (X, Y), separated by tabs.");
  // Row 1 is A2; emptying all three cells keeps the row in Entries but leaves it out of Cases.
  series->SetCell(1, CaseColumn::Id, "");
  series->SetCell(1, CaseColumn::X, "");
  series->SetCell(1, CaseColumn::Y, "");  // a row emptied stays in the table, not in a run
  EXPECT_EQ(series->Entries().size(), 3U);
  EXPECT_EQ(series->Cases(), (std::vector<CaseEntry>{{"A1", "110", "80"}, {"A3", "1", "2"}}));

  // Rows 0 and 2 are removed despite the repeated 2, and 9 names no row; the emptied row 1 is all
  // that remains.
  series->RemoveRows({2, 0, 2, 9});
  EXPECT_EQ(series->Entries().size(), 1U);
  { std::ofstream(folder.File("cases.csv")) << "id,case_x,case_y\nB1,110,80\n"; }
  // The stream in the braces above is destroyed, and its file written, before this import reads
  // it.
  series->AppendCases(std::get<std::vector<CaseEntry>>(CasesFromFile(folder.File("cases.csv"))));
  EXPECT_EQ(std::get<std::string>(CasesFromFile(folder.File("missing.csv"))),
            "Cannot import missing.csv: there is no such file.");
  // B1 is the only case, because Cases skips the emptied row.
  EXPECT_EQ(series->Cases(), (std::vector<CaseEntry>{{"B1", "110", "80"}}));
  series->ClearCases();
  EXPECT_TRUE(series->Entries().empty());
}

TEST_F(CaseSeriesControllerTest, OffersTheSamplesOfTheLibraryItWasGivenAndCreatesNone) {
  auto missing = Controller();
  // Without any SampleStore writes, the library has no samples.
  EXPECT_TRUE(missing->Samples().empty());
  EXPECT_FALSE(std::filesystem::exists(library)) << "a look changes nothing";

  // Another library named by the environment is not the worksheet's.
  const std::string other = folder.File("other.sqlite");
  SampleStore(other).Add(Sample("Elsewhere", kControls));
  // The controller made while this is set must still read the library path it was given.
  setenv(kSamplesDbVariable, other.c_str(), 1);
  SampleStore(library).Add(Sample("Norms 2019", {"105", "14", "95", "11", "5.2", "60"}));
  auto series = Controller();
  // Cleared at once so that later tests see no override.
  unsetenv(kSamplesDbVariable);
  ASSERT_EQ(series->Samples().size(), 1U);
  EXPECT_EQ(series->Samples()[0].name, "Norms 2019");
  EXPECT_EQ(series->Title(), "Case series: typed statistics");
  // ChooseSample counts from 1 into Samples: Samples()[0] is Norms 2019 and choosing 1 names it in
  // the title.
  series->ChooseSample(1);
  EXPECT_EQ(series->Title(), "Case series: Norms 2019");
  SampleStore(library).Add(Sample("Added later", kControls));
  // A sample that holds r in place of its paired t cannot give the series' regression.
  ControlSample withR = Sample("With r", {"100", "15", "90", "12", "", "40"});
  withR.r = "0.762";
  SampleStore(library).Add(withR);
  // The reload offers "Added later" but not "With r", giving two samples, and the chosen sample
  // keeps its place.
  series->ReloadSamples();
  EXPECT_EQ(series->Samples().size(), 2U);
  EXPECT_EQ(series->Title(), "Case series: Norms 2019") << "the choice is kept";
}

TEST_F(CaseSeriesControllerTest, RefusesToRunNothingOrABadControlSampleThatSomeCaseUses) {
  auto series = Controller();
  // Start returns a message when it refuses and nullopt when a run begins.
  ASSERT_TRUE(series->Start());
  EXPECT_EQ(series->Start()->message, "There are no cases to run.");
  EXPECT_EQ(series->Start()->kind, MessageKind::Information);
  series->SetCell(0, CaseColumn::X, "110");
  series->SetCell(0, CaseColumn::Y, "80");
  // Field 6 is the sample size; now that a case uses the typed statistics, the refusal is the
  // worksheet's input-error text for it.
  worksheet.SetFieldText(6, "3");
  ASSERT_TRUE(series->Start());
  EXPECT_EQ(series->Start()->message,
            "INPUT ERROR\r(  Sample size:  3.000  )\rThe value for sample size must be an integer "
            "greater than 3.");
  // A refused start leaves no run.
  EXPECT_FALSE(series->Run());
}

// The run takes the worksheet's limits and mode of the moment, and its CSV says which mode it was
// as the command line's does, with a rejected row kept in its place.
TEST_F(CaseSeriesControllerTest, ExportsTheRunsCsvInTheModeItRanIn) {
  for (const ProbabilityMode mode : {ProbabilityMode::Default, ProbabilityMode::Exact}) {
    SCOPED_TRACE(mode == ProbabilityMode::Exact ? "exact" : "default");
    // The mode is set through options, which the worksheet was built with, before the controller
    // and its run exist.
    options.SetMode(mode);
    auto series = Controller();
    Add(*series, "A1\t110\t80\nA2\tabc\t91\n");
    ASSERT_EQ(series->Start(), std::nullopt);
    Finish(*series);
    const std::string csv = series->ExportCsv();
    // The header must be the one CsvHeader gives for this mode with these layout flags.
    ASSERT_EQ(csv.substr(0, csv.find('\n')), CsvHeader(CsvLayout{true, false, mode}));
    const std::string rows = csv.substr(csv.find('\n') + 1);
    // good is the first data row with its line end; bad is everything after it.
    const std::string good = rows.substr(0, rows.find('\n') + 1);
    const std::string bad = rows.substr(good.size());
    EXPECT_TRUE(good.starts_with("A1,110,80,")) << good;
    // Only an exact run's rows end with an "exact" cell and an empty last cell.
    EXPECT_EQ(good.ends_with(",exact,\n"), mode == ProbabilityMode::Exact) << good;
    EXPECT_TRUE(bad.starts_with("A2,abc,91,,")) << "the bad row keeps its place: " << bad;
    EXPECT_TRUE(bad.ends_with("Enter numeric data only.\n")) << bad;
    // The only line break in bad is its last one, so the rejection's \r separators never split the
    // row.
    EXPECT_EQ(bad.find('\n'), bad.size() - 1);
    // The finished run records the mode it took.
    EXPECT_EQ(series->Run()->Settings().mode, mode);
  }
}

TEST_F(CaseSeriesControllerTest, ResultsGoOutOfDateWhenWhatARunTakesChanges) {
  SampleStore(library).Add(Sample("Norms 2019", kControls));
  struct Row {
    std::function<void(CaseSeriesController&)> change;
    bool stale;
    const char* source;
  };
  const Row rows[] = {
      {[](CaseSeriesController&) {}, false, "nothing changed"},
      {[](CaseSeriesController& s) { s.SetCell(0, CaseColumn::Y, "81"); }, true, "a case's score"},
      {[](CaseSeriesController& s) { Add(s, "A2\t95\t91\n"); }, true, "a case added"},
      {[](CaseSeriesController& s) { s.ChooseSample(1); }, true, "another control sample"},
      {[this](CaseSeriesController&) { worksheet.SetFieldText(2, "16"); }, true,
       "the worksheet's fields 1-6 the run took"},
      {[this](CaseSeriesController&) { worksheet.SetFieldText(7, "95"); }, false,
       "the worksheet's own case"},
      {[this](CaseSeriesController&) { options.SetLimits(LimitsChoice::OneSidedLower); }, true,
       "the limits"},
      {[this](CaseSeriesController&) { options.SetMode(ProbabilityMode::Exact); }, true,
       "the mode"},
      {[this](CaseSeriesController& s) {
         // Changed back to what the run took, the inputs match again and the results stay current,
         // however many edits came between.
         worksheet.SetFieldText(2, "16");
         worksheet.SetFieldText(2, "15");
         s.SetCell(0, CaseColumn::Y, "81");
         s.SetCell(0, CaseColumn::Y, "80");
       },
       false, "changed and changed back"},
  };
  // options and worksheet outlive each controller, so every row resets the limits, the mode and
  // field 2 before its own run.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    options.SetLimits(LimitsChoice::TwoSided);
    options.SetMode(ProbabilityMode::Default);
    worksheet.SetFieldText(2, "15");
    auto series = Controller();
    Add(*series, "A1\t110\t80\n");
    EXPECT_FALSE(series->Stale()) << "no results yet";
    ASSERT_EQ(series->Start(), std::nullopt);
    Finish(*series);
    int changes = 0;
    // Counting starts after the run has finished, so only notices caused by the change are
    // counted.
    const auto watch = series->OnChange([&changes] { ++changes; });
    row.change(*series);
    EXPECT_EQ(series->Stale(), row.stale);
    if (row.stale) {
      EXPECT_GT(changes, 0) << "the window hears of it";
    }
  }
}

TEST_F(CaseSeriesControllerTest, RowsFindTheirSampleAsTheLibraryFindsIt) {
  // These statistics differ from the typed kControls, so the job texts show which ones a case
  // used.
  SampleStore(library).Add(Sample("Norms 2019", {"105", "14", "95", "11", "5.2", "60"}));
  auto series = Controller();
  {
    std::ofstream(folder.File("own.csv"))
        << "case_x,case_y,sample\n110,80,norms 2019\n110,80,Missing\n";
  }
  series->AppendCases(std::get<std::vector<CaseEntry>>(CasesFromFile(folder.File("own.csv"))));
  ASSERT_EQ(series->Start(), std::nullopt);
  Finish(*series);
  const SeriesRun& run = *series->Run();
  // texts[0] is the first statistic: 105 from the library, not the typed 100.
  EXPECT_EQ(run.Jobs()[0].texts[0], "105") << "the sample's statistics, found in any case";
  EXPECT_EQ(run.Jobs()[0].sample->name, "Norms 2019");
  // An unknown sample becomes that job's fault rather than refusing the whole run.
  EXPECT_EQ(run.Jobs()[1].fault, "there is no sample named 'Missing' in the library");
}

TEST_F(CaseSeriesControllerTest, AFinishedRunIsUnsavedUntilItsResultsGoSomewhere) {
  auto series = Controller();
  Add(*series, "A1\t110\t80\nA2\t95\t91\n");
  // Cases alone are not unsaved results; only a finished run is.
  EXPECT_FALSE(series->Unsaved());
  ASSERT_EQ(series->Start(), std::nullopt);
  Finish(*series);
  EXPECT_TRUE(series->Unsaved());
  ReportLog reports;
  // One report section per case goes to the log, and SendReports returns that count.
  EXPECT_EQ(series->SendReports(reports), 2);
  series->MarkSaved();
  EXPECT_FALSE(series->Unsaved());
  ASSERT_EQ(reports.Sections().size(), 2U);
  EXPECT_TRUE(reports.Sections()[1].text.starts_with(std::string(36, '-') + "\n"))
      << "the log, not the run, puts the separator between reports";
}

}  // namespace
