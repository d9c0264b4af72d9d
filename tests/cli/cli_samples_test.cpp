#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "tests/cli/cli_harness.h"

namespace {

class CliSamplesTest : public ::testing::Test {
 protected:
  // ctest runs each test in a process of its own, side by side: each gets its own folder.
  void SetUp() override {
    std::setlocale(LC_ALL, "C");
    folder = ::testing::TempDir() + "cli-samples-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    library = folder + "library.sqlite";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  // WriteFile writes below the temporary folder; this names a file in the test's own folder.
  std::string Local(const std::string& name) const {
    return folder.substr(::testing::TempDir().size()) + name;
  }
  std::vector<std::string> Library(std::vector<std::string> args) const {
    return With(std::move(args), {"--samples-db", library});
  }

  std::string folder;
  std::string library;
};

const std::vector<std::string> kCase = {"--case-x", "110", "--case-y", "80"};

TEST_F(CliSamplesTest, ASavedSampleGivesTheTypedReportPlusItsLine) {
  const CliRun saved =
      RunWith(Library(With(kControlSample, {"--save-sample", "Older adults", "--source", "Table 2",
                                            "--label-x", "Vocabulary"})));
  ASSERT_EQ(saved.status, kExitSuccess) << saved.err;
  EXPECT_EQ(saved.out, "Saved 'Older adults' in " + library + ".\n");

  const CliRun typed = RunWith(With(kControlSample, kCase));
  const CliRun fromLibrary = RunWith(Library(With({"--sample", "OLDER ADULTS"}, kCase)));
  ASSERT_EQ(fromLibrary.status, kExitSuccess) << fromLibrary.err;
  auto lines = SplitLines(fromLibrary.out);
  const auto named = std::find(lines.begin(), lines.end(),
                               " Control sample from the library: Older adults; "
                               "source: Table 2");
  ASSERT_NE(named, lines.end());
  EXPECT_EQ(*(named + 1), " ");
  EXPECT_EQ(*(named + 2), " INPUTS:");
  lines.erase(named, named + 2);
  EXPECT_EQ(lines, SplitLines(typed.out));

  const CliRun listed = RunWith(Library({"--list-samples"}));
  const auto table = SplitLines(listed.out);
  ASSERT_EQ(table.size(), 2U);
  EXPECT_EQ(table[0].substr(0, 30), "Name          n   Source   Upd");
  EXPECT_EQ(table[1].substr(0, 27), "Older adults  40  Table 2  ");

  EXPECT_EQ(RunWith(Library({"--delete-sample", "older adults"})).status, kExitSuccess);
  const CliRun gone = RunWith(Library(With({"--sample", "Older adults"}, kCase)));
  EXPECT_EQ(gone.status, kExitRejected);
  EXPECT_EQ(gone.err, "quenlock-cli: there is no sample named 'Older adults' in " + library + "\n");
}

TEST_F(CliSamplesTest, TheEnvironmentChoosesTheLibraryAndTheOptionOverridesIt) {
  const std::string other = folder + "from-environment.sqlite";
  setenv("QUENLOCK_SAMPLES_DB", other.c_str(), 1);
  EXPECT_EQ(RunWith(With(kControlSample, {"--save-sample", "Env"})).status, kExitSuccess);
  EXPECT_EQ(RunWith({"--list-samples", "--format", "csv"}).out.find("Env,100,15,90,12,6.5,40"),
            std::string("name,mean_x,sd_x,mean_y,sd_y,t,n,label_x,label_y,source,notes,created,"
                        "updated\n")
                .size());
  EXPECT_EQ(RunWith(Library({"--list-samples"})).out,
            "The library " + library + " holds no samples.\n");
  unsetenv("QUENLOCK_SAMPLES_DB");
}

TEST_F(CliSamplesTest, ImportListsEveryRejectedRecordAndStoresNone) {
  const std::string file = WriteFile(Local("in.csv"),
                                     "name,mean_x,sd_x,mean_y,sd_y,t,n\n"
                                     "Good,100,15,90,12,6.5,40\n"
                                     "Bad sd,100,-15,90,12,6.5,40\n"
                                     "Also good,100,15,90,12,6.5,40\n"
                                     "Bad t,100,15,90,12,0.5,40\n");
  const CliRun run = RunWith(Library({"--import-samples", file}));
  EXPECT_EQ(run.status, kExitRejected);
  EXPECT_EQ(run.err, file +
                         " record 2: INPUT ERROR\n(  Standard deviation for predictor variable (X) "
                         "in sample:  -15.000  )\nStandard deviations must have a positive "
                         "value.\n" +
                         file +
                         " record 4: The t value entered is impossible given the other statistics "
                         "supplied; analysis cannot proceed. Check your data for errors.\n"
                         "quenlock-cli: 2 record(s) rejected; nothing was imported.\n");
  EXPECT_EQ(RunWith(Library({"--list-samples"})).out,
            "The library " + library + " holds no samples.\n");

  const std::string good =
      WriteFile(Local("good.csv"), "name,mean_x,sd_x,mean_y,sd_y,t,n\nGood,100,15,90,12,6.5,40\n");
  EXPECT_EQ(RunWith(Library({"--import-samples", good})).status, kExitSuccess);
  const CliRun again = RunWith(Library({"--import-samples", good, "--on-clash", "rename"}));
  EXPECT_EQ(again.out,
            "Imported: 0 added, 0 replaced, 1 renamed, 0 skipped (name already in the library).\n"
            "  stored as 'Good (2)'\n");
  const std::string exported = folder + "out.json";
  EXPECT_EQ(RunWith(Library({"--export-samples", exported})).out,
            "Exported 2 sample(s) to " + exported + ".\n");
  const CliRun back =
      RunWith({"--samples-db", folder + "second.sqlite", "--import-samples", exported});
  EXPECT_EQ(back.out,
            "Imported: 2 added, 0 replaced, 0 renamed, 0 skipped (name already in the "
            "library).\n");
}

TEST_F(CliSamplesTest, MisusedOptionsAreUsageErrors) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> rows = {
      {{"--sample", "A", "--t", "6.5"},
       "--sample takes the six statistics from the library; leave out --mean-x, --sd-x, "
       "--mean-y, --sd-y, --t and --n"},
      {{"--list-samples", "--delete-sample", "A"},
       "use one of --list-samples, --save-sample, --delete-sample, --import-samples, "
       "--export-samples at a time"},
      {{"--import-samples", "f.json", "--on-clash", "merge"},
       "--on-clash takes skip, replace or rename, not 'merge'"},
      {{"--list-samples", "--on-clash", "skip"}, "--on-clash goes with --import-samples"},
      {{"--case-x", "1", "--source", "Table 1"},
       "--source, --label-x and --label-y go with --save-sample"},
      {{"--list-samples", "--sample", "A"},
       "a library command runs on its own, without --sample, --cases or --rounding"},
      {{"--format", "csv"}, "--format csv needs --cases or --list-samples"},
      {{"--rounding", "--cases", "cases.csv"}, "--rounding goes with the report of one case"},
      {{"--rounding", "--format", "json"}, "--rounding goes with the report of one case"},
      // An unset shell variable, or SQLite's name for a database kept nowhere: a save would
      // report success and keep nothing.
      {{"--list-samples", "--samples-db", ""},
       "--samples-db takes the name of a library file, not ''"},
      {{"--samples-db=:memory:", "--save-sample", "A"},
       "--samples-db takes the name of a library file, not ':memory:'"},
  };
  for (const auto& [args, message] : rows) {
    SCOPED_TRACE(message);
    const CliRun run = RunWith(Library(args));
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(SplitLines(run.err).front(), "quenlock-cli: " + message);
  }
}

TEST_F(CliSamplesTest, ABadLibraryFileIsReportedAndLeftAlone) {
  const std::string text = WriteFile(Local("notes.txt"), "not a database, just notes\n");
  const CliRun run = RunWith({"--samples-db", text, "--list-samples"});
  EXPECT_EQ(run.status, kExitRejected);
  EXPECT_EQ(run.err,
            "quenlock-cli: '" + text + "' is not a samples library; nothing was changed.\n");
}

TEST_F(CliSamplesTest, RoundingShowsTheIntervalOfRAndTheCornersRanges) {
  const CliRun alone = RunWith(With(kControlSample, {"--rounding"}));
  ASSERT_EQ(alone.status, kExitSuccess) << alone.err;
  const auto lines = SplitLines(alone.out);
  ASSERT_GE(lines.size(), 5U);
  EXPECT_EQ(lines[3],
            " r as typed = 0.7620; over every value that rounds to the typed statistics,");
  EXPECT_EQ(lines[5], " Check the sample: the interval is wider than 0.1.");

  const CliRun withCase = RunWith(With(kControlSample, With(kCase, {"--rounding"})));
  ASSERT_EQ(withCase.status, kExitSuccess) << withCase.err;
  const auto all = SplitLines(withCase.out);
  const auto corners = std::find(all.begin(), all.end(),
                                 " Over the 32 corners of that box (each statistic at one end of "
                                 "its rounding):");
  ASSERT_NE(corners, all.end());
  // The typed case's t, -2.0084, lies inside the corners' range.
  double least = 0, greatest = 0;
  ASSERT_EQ(
      std::sscanf((corners + 1)->c_str(), " the case's t runs from %lf to %lf", &least, &greatest),
      2);
  EXPECT_LT(least, -2.0084);
  EXPECT_GT(greatest, -2.0084);
}

TEST_F(CliSamplesTest, RowsWithTheirOwnControlsMixWithRowsThatUseTheCommandLines) {
  ASSERT_EQ(RunWith(Library({"--mean-x", "50.2", "--sd-x", "9.8", "--mean-y", "48.7", "--sd-y",
                             "10.1", "--t", "2.31", "--n", "25", "--save-sample", "Young",
                             "--source", "Appendix B"}))
                .status,
            kExitSuccess);
  const std::string file = WriteFile(Local("rows.csv"),
                                     "id,case_x,case_y,mean_x,sd_x,mean_y,sd_y,t,n,sample\n"
                                     "plain,110,80,,,,,,,\n"
                                     "own,55,40,50.2,9.8,48.7,10.1,2.31,25,\n"
                                     "bad,110,80,100,-15,90,12,6.5,40,\n"
                                     "named,55,40,,,,,,,young\n"
                                     "half,110,80,100,15,,12,6.5,40,\n"
                                     "unknown,110,80,,,,,,,Nobody\n");
  const CliRun csv = RunWith(Library(With(kControlSample, {"--cases", file, "--format", "csv"})));
  EXPECT_EQ(csv.status, kExitRejected);
  const auto lines = SplitLines(csv.out);
  ASSERT_EQ(lines.size(), 4U) << csv.err;
  EXPECT_TRUE(lines[0].starts_with("id,mean_x,sd_x,mean_y,sd_y,t,n,case_x,case_y,r,"));
  EXPECT_TRUE(lines[1].starts_with("plain,100,15,90,12,6.5,40,110,80,0.7620"));
  EXPECT_TRUE(lines[2].starts_with("own,50.2,9.8,48.7,10.1,2.31,25,55,40,"));
  EXPECT_TRUE(lines[3].starts_with("named,50.2,9.8,48.7,10.1,2.31,25,55,40,"));
  // The row's own sample gives the same figures whichever way it came.
  EXPECT_EQ(lines[2].substr(lines[2].find(",55,40,")), lines[3].substr(lines[3].find(",55,40,")));
  EXPECT_EQ(csv.err,
            file +
                " line 4: INPUT ERROR\n(  Standard deviation for predictor variable (X) "
                "in sample:  -15.000  )\nStandard deviations must have a positive value.\n" +
                file +
                " line 6: the row leaves mean_y empty; give all six of mean_x, sd_x, "
                "mean_y, sd_y, t and n, or none\n" +
                file + " line 7: there is no sample named 'Nobody' in the library\n");

  const CliRun reports = RunWith(Library({"--cases", file}));
  const auto all = SplitLines(reports.out);
  EXPECT_EQ(std::count(all.begin(), all.end(),
                       " Control sample from the library: Young; source: Appendix B"),
            1);
  EXPECT_TRUE(reports.err.starts_with(
      file + " line 2: the row has no control sample, and none was given on the command line\n"))
      << reports.err;
}

TEST_F(CliSamplesTest, TodaysCaseFilesKeepTodaysCsvHeader) {
  const std::string file = WriteFile(Local("plain.csv"), "id,case_x,case_y\nA,110,80\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", file, "--format", "csv"}));
  EXPECT_TRUE(run.out.starts_with("id,case_x,case_y,r,")) << run.out;
}

TEST_F(CliSamplesTest, AHeaderWithControlColumnsMustBeWhole) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"case_x,case_y,mean_x,sd_x\n",
       "the header needs all six of mean_x, sd_x, mean_y, sd_y, t "
       "and n, or none"},
      {"case_x,case_y,sample,colour\n", "unknown column 'colour'"},
      {"case_x,sample,sample\n", "the column 'sample' appears twice"},
      {"id,sample,case_x\n", "the header needs case_x and case_y"},
  };
  for (const auto& [header, message] : rows) {
    const std::string file = WriteFile(Local("header.csv"), header);
    const CliRun run = RunWith(Library(With(kControlSample, {"--cases", file})));
    EXPECT_EQ(run.status, kExitRejected);
    EXPECT_EQ(run.err, file + ": line 1: " + message + "\n");
  }
}

}  // namespace
