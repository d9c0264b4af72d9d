/*
 * Runs the command-line program end to end, through the harness's RunWith or through a shell via
 * std::system, and checks its output, error text and exit status. Each test gets a fresh folder
 * and a SQLite samples library path inside it, and Library adds --samples-db with that path to a
 * command line. The tests cover saving, listing, deleting, importing and exporting samples, and
 * choosing the library by environment variable or by option. They also cover feeding a stored
 * sample to each analysis and to batch rows, the rounding report, usage errors, and failures on
 * disk and on output. Expected t values are recomputed here from closed forms and from
 * Boost.Math's Student's t distribution.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <boost/math/distributions/students_t.hpp>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cli/cli_harness.h"

namespace {

// Fixture whose SetUp runs before each test and clears and recreates that test's folder, so every
// test starts with no library file; the tests, Local and Library all read folder and library.
class CliSamplesTest : public ::testing::Test {
 protected:
  // ctest runs each test in a process of its own, side by side: each gets its own folder.
  void SetUp() override {
    // The C locale makes std::sscanf read '.' as the decimal point when the tests parse numbers
    // out of reports.
    std::setlocale(LC_ALL, "C");
    // The test's name keeps the folder apart from other tests' folders, and the trailing slash
    // lets file names be appended directly.
    folder = ::testing::TempDir() + "cli-samples-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    library = folder + "library.sqlite";
    // Removing first drops whatever an earlier run of the same test left, such as a library that
    // would already hold samples.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  // WriteFile writes below the temporary folder; this names a file in the test's own folder.
  std::string Local(const std::string& name) const {
    // Strips the temporary-folder prefix: with a TempDir of /tmp/ and a folder of
    // /tmp/cli-samples-X/, Local("in.csv") gives cli-samples-X/in.csv.
    return folder.substr(::testing::TempDir().size()) + name;
  }
  // Points a command at this test's own library, so the option rather than QUENLOCK_SAMPLES_DB
  // chooses it.
  std::vector<std::string> Library(std::vector<std::string> args) const {
    return With(std::move(args), {"--samples-db", library});
  }

  // The test's own folder path, ending in a slash.
  std::string folder;
  // Path of the test's SQLite library; SetUp does not create the file itself.
  std::string library;
};

// The case scored in most tests, X = 110 and Y = 80, used with kControlSample's controls or with a
// stored sample's.
const std::vector<std::string> kCase = {"--case-x", "110", "--case-y", "80"};

// Saves the control sample under a name, then checks that naming it with --sample gives the typed
// report plus the lines naming the sample and source; it then lists the sample and deletes it.
TEST_F(CliSamplesTest, ASavedSampleGivesTheTypedReportPlusItsLine) {
  const CliRun saved =
      RunWith(Library(With(kControlSample, {"--save-sample", "Older adults", "--source", "Table 2",
                                            "--label-x", "Vocabulary"})));
  ASSERT_EQ(saved.status, kExitSuccess) << saved.err;
  EXPECT_EQ(saved.out, "Saved 'Older adults' in " + library + ".\n");

  const CliRun typed = RunWith(With(kControlSample, kCase));
  // The lookup ignores letter case, since the sample was saved as 'Older adults'.
  const CliRun fromLibrary = RunWith(Library(With({"--sample", "OLDER ADULTS"}, kCase)));
  ASSERT_EQ(fromLibrary.status, kExitSuccess) << fromLibrary.err;
  auto lines = SplitLines(fromLibrary.out);
  const auto named = std::find(lines.begin(), lines.end(),
                               " Control sample from the library: Older adults; "
                               "source: Table 2");
  ASSERT_NE(named, lines.end());
  EXPECT_EQ(*(named + 1), " ");
  EXPECT_EQ(*(named + 2), " INPUTS:");
  // Removes the sample's line and the blank line after it but keeps INPUTS:, so what remains must
  // match the typed-statistics report line for line.
  lines.erase(named, named + 2);
  EXPECT_EQ(lines, SplitLines(typed.out));

  const CliRun listed = RunWith(Library({"--list-samples"}));
  const auto table = SplitLines(listed.out);
  // Expects a header line and one row for the single saved sample.
  ASSERT_EQ(table.size(), 2U);
  // Only the start of each line is compared, so the time columns that follow Source are left out.
  EXPECT_EQ(table[0].substr(0, 30), "Name          n   Source   Upd");
  EXPECT_EQ(table[1].substr(0, 27), "Older adults  40  Table 2  ");

  // Deletion also ignores case; afterwards the same --sample lookup is rejected with the library's
  // path in the message.
  EXPECT_EQ(RunWith(Library({"--delete-sample", "older adults"})).status, kExitSuccess);
  const CliRun gone = RunWith(Library(With({"--sample", "Older adults"}, kCase)));
  EXPECT_EQ(gone.status, kExitRejected);
  EXPECT_EQ(gone.err, "quenlock-cli: there is no sample named 'Older adults' in " + library + "\n");
}

// Saves with no --samples-db so the variable picks the library, then shows that --samples-db
// overrides it: the test's own library is still empty.
TEST_F(CliSamplesTest, TheEnvironmentChoosesTheLibraryAndTheOptionOverridesIt) {
  const std::string other = folder + "from-environment.sqlite";
  // The third argument 1 overwrites any value already set; unsetenv at the end restores the
  // environment for whatever runs later in this process.
  setenv("QUENLOCK_SAMPLES_DB", other.c_str(), 1);
  EXPECT_EQ(RunWith(With(kControlSample, {"--save-sample", "Env"})).status, kExitSuccess);
  // find returns the length of the CSV header exactly when the Env row starts right after the
  // header line, that is, when it is the first record.
  EXPECT_EQ(RunWith({"--list-samples", "--format", "csv"}).out.find("Env,100,15,90,12,6.5,40"),
            std::string("name,mean_x,sd_x,mean_y,sd_y,t,n,label_x,label_y,source,notes,created,"
                        "updated\n")
                .size());
  EXPECT_EQ(RunWith(Library({"--list-samples"})).out,
            "The library " + library + " holds no samples.\n");
  unsetenv("QUENLOCK_SAMPLES_DB");
}

// An import with any invalid record reports each one and stores nothing. A valid file then
// imports, a repeat with --on-clash rename keeps both copies, and an export carries both into a
// new library.
TEST_F(CliSamplesTest, ImportListsEveryRejectedRecordAndStoresNone) {
  const std::string file = WriteFile(Local("in.csv"),
                                     "name,mean_x,sd_x,mean_y,sd_y,t,n\n"
                                     "Good,100,15,90,12,6.5,40\n"
                                     "Bad sd,100,-15,90,12,6.5,40\n"
                                     "Also good,100,15,90,12,6.5,40\n"
                                     "Bad t,100,15,90,12,0.5,40\n");
  const CliRun run = RunWith(Library({"--import-samples", file}));
  EXPECT_EQ(run.status, kExitRejected);
  // Record numbers count data rows only, so 'Bad sd' is record 2 and 'Bad t' is record 4; t = 0.5
  // is refused with the same other statistics that accept 6.5.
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
  // The second import of the same Good finds the name taken, so it is stored as 'Good (2)'.
  const CliRun again = RunWith(Library({"--import-samples", good, "--on-clash", "rename"}));
  EXPECT_EQ(again.out,
            "Imported: 0 added, 0 replaced, 1 renamed, 0 skipped (name already in the library).\n"
            "  stored as 'Good (2)'\n");
  const std::string exported = folder + "out.json";
  EXPECT_EQ(RunWith(Library({"--export-samples", exported})).out,
            "Exported 2 sample(s) to " + exported + ".\n");
  // A library path separate from the fixture's, so both exported samples arrive as new ones.
  const CliRun back =
      RunWith({"--samples-db", folder + "second.sqlite", "--import-samples", exported});
  EXPECT_EQ(back.out,
            "Imported: 2 added, 0 replaced, 0 renamed, 0 skipped (name already in the "
            "library).\n");
}

// An import holds the file and the names of its samples, not every sample parsed from it and a
// copy of them: 60,000 short records (1 MB) stay far below the 70 MB that holding them took.
TEST_F(CliSamplesTest, AnImportsMemoryFollowsTheFileNotItsSamples) {
  // Each record such as s0,2,1,1,1,2,4 is 15 to 19 bytes, so 60,000 make about 1 MB; the bound is
  // 40 × 1024 = 40,960 kilobytes, the unit ru_maxrss uses on Linux.
  constexpr int kSamples = 60000;
  constexpr long kMostKilobytes = 40 * 1024;
  std::string text = "name,mean_x,sd_x,mean_y,sd_y,t,n\n";
  for (int k = 0; k < kSamples; ++k) text += "s" + std::to_string(k) + ",2,1,1,1,2,4\n";
  const std::string file = WriteFile(Local("many.csv"), text);
  // Runs through the shell rather than RunWith so the program is a child whose peak memory
  // getrusage can report; the paths are single-quoted for the shell and standard output is thrown
  // away.
  const std::string command = std::string(QUENLOCK_CLI_PATH) + " --samples-db '" + library +
                              "' --import-samples '" + file + "' > /dev/null";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, and WIFEXITED rules out a signal before WEXITSTATUS is
  // read.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), kExitSuccess);
  rusage usage{};
  // For RUSAGE_CHILDREN, ru_maxrss is the largest peak among children that have ended and been
  // waited for, which includes this import.
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LT(usage.ru_maxrss, kMostKilobytes) << "peak kilobytes resident";
  // One header line plus one line per stored sample: 60,001 in all.
  EXPECT_EQ(SplitLines(RunWith(Library({"--list-samples"})).out).size(), kSamples + 1U);
}

// Each row pairs a command line with the first line of the message it must print, and every row
// must exit with kExitUsage.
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
      {{"--analysis", "difference", "--sample", "A", "--r", "0.5"},
       "--sample takes the statistics from the library; leave out --mean, --sd and --r"},
      {{"--analysis", "score", "--variable", "x"},
       "--variable goes with --analysis score and --sample"},
      {{"--sample", "A", "--variable", "x"}, "--variable goes with --analysis score and --sample"},
      {{"--analysis", "score", "--sample", "A", "--rounding"},
       "--rounding goes with the regression on a paired t (--t)"},
  };
  for (const auto& [args, message] : rows) {
    // The expected message labels any failure, which tells the rows apart in the test output.
    SCOPED_TRACE(message);
    const CliRun run = RunWith(Library(args));
    EXPECT_EQ(run.status, kExitUsage);
    // Only the first line of standard error is compared, so anything printed after it is ignored.
    EXPECT_EQ(SplitLines(run.err).front(), "quenlock-cli: " + message);
  }
}

// --sample gives every analysis its controls: one score those of Y, or of X with --variable x;
// the others both variables, with the r the sample holds or the one its paired t gives; the
// regression on a sample that holds r takes r as given. Each t is the closed form's.
TEST_F(CliSamplesTest, EachAnalysisTakesItsControlsFromASample) {
  // A sample that holds r in place of a paired t; it is saved as R next to T, which holds
  // kControlSample's t.
  const std::vector<std::string> withR = {"--mean-x", "100", "--sd-x", "15",    "--mean-y", "90",
                                          "--sd-y",   "12",  "--r",    "0.762", "--n",      "40"};
  ASSERT_EQ(RunWith(Library(With(kControlSample, {"--save-sample", "T"}))).status, kExitSuccess);
  ASSERT_EQ(RunWith(Library(With(withR, {"--save-sample", "R"}))).status, kExitSuccess);

  // The figures of kControlSample and kCase, used to recompute each expected t here.
  const double n = 40, mX = 100, sX = 15, mY = 90, sY = 12, x = 110, y = 80, t = 6.5;
  // Solves the paired t for r: (225 + 144 − 40·100/42.25)/360 = 274.33/360 ≈ 0.7620, the value the
  // reports print.
  const double rOfT = (sX * sX + sY * sY - n * (mX - mY) * (mX - mY) / (t * t)) / (2 * sX * sY);
  // Single-case z with the sample-size correction: (80 − 90)/(12·√(41/40)) ≈ −0.823.
  const double score = (y - mY) / (sY * std::sqrt((n + 1) / n));
  // The same for X: (110 − 100)/(15·√(41/40)) ≈ 0.659.
  const double scoreX = (x - mX) / (sX * std::sqrt((n + 1) / n));
  // The case's raw difference divided by the standard deviation of the difference, which depends
  // on r, scaled up by √((n+1)/n).
  const auto difference = [&](double r) {
    return ((x - mX) - (y - mY)) / std::sqrt((sX * sX + sY * sY - 2 * r * sX * sY) * (n + 1) / n);
  };
  // Takes the positive root of a·u² + b·u + c = 0 in u = t², then returns its square root with the
  // sign of the z difference; a and b depend on r and n, while c depends on the squared z
  // difference.
  const auto standardized = [&](double r) {
    const double zDiff = (x - mX) / sX - (y - mY) / sY;
    const double a = (1 + r) * (1 - r * r);
    const double b = (1 - r) * (4 * (n - 1) * (n - 1) + 4 * (1 + r) * (n - 1) + (1 + r) * (5 + r));
    const double c = -2 * zDiff * zDiff * n * (n - 1) * (n - 1) / (n + 1);
    return std::copysign(std::sqrt((-b + std::sqrt(b * b - 4 * a * c)) / (2 * a)), zDiff);
  };
  // Divides Y's distance from its prediction by the standard error for a new case. With r ≈ 0.7620
  // the prediction is 90 + 0.762·0.8·10 ≈ 96.096, so t ≈ −16.096/8.014 ≈ −2.008.
  const auto regression = [&](double r) {
    const double predicted = mY + r * sY / sX * (x - mX);
    const double seEst = sY * std::sqrt((1 - r * r) * (n - 1) / (n - 2));
    return (y - predicted) /
           (seEst * std::sqrt(1 + 1 / n + (x - mX) * (x - mX) / (sX * sX * (n - 1))));
  };
  // Each row pairs a command line with the t it must report; the row with no --analysis checks
  // that the regression is what runs by default.
  const struct {
    std::vector<std::string> args;
    double t;
  } rows[] = {
      {{"--analysis", "score", "--sample", "T", "--case", "80"}, score},
      {{"--analysis", "score", "--sample", "R", "--case", "110", "--variable", "x"}, scoreX},
      {{"--analysis", "difference", "--sample", "T", "--case-x", "110", "--case-y", "80"},
       difference(rOfT)},
      {{"--analysis", "difference", "--sample", "R", "--case-x", "110", "--case-y", "80"},
       difference(0.762)},
      {{"--analysis", "standardized-difference", "--sample", "T", "--case-x", "110", "--case-y",
        "80"},
       standardized(rOfT)},
      {{"--analysis", "standardized-difference", "--sample", "R", "--case-x", "110", "--case-y",
        "80"},
       standardized(0.762)},
      {{"--sample", "T", "--case-x", "110", "--case-y", "80"}, regression(rOfT)},
      {{"--analysis", "regression", "--sample", "R", "--case-x", "110", "--case-y", "80"},
       regression(0.762)},
  };
  for (const auto& row : rows) {
    // args[1] and args[3] name the analysis and the sample for most rows; for the row without
    // --analysis they read T and 110.
    SCOPED_TRACE(row.args[1] + " " + row.args[3]);
    const CliRun run = RunWith(Library(With(row.args, {"--format", "json"})));
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    const auto object = nlohmann::json::parse(run.out);
    // The regression on a paired t keeps its own JSON, its results in an object of their own.
    const auto& results = object.contains("results") ? object["results"] : object;
    // The tolerance is one part in 10⁹ of the expected t.
    EXPECT_NEAR(results["t"].get<double>(), row.t, 1e-9 * std::fabs(row.t));
  }
  // The plain report, not the JSON one, names the sample it took.
  const CliRun report = RunWith(Library({"--analysis", "score", "--sample", "R", "--case", "80"}));
  EXPECT_NE(report.out.find("Control sample from the library: R"), std::string::npos) << report.out;
  const CliRun rounding =
      RunWith(Library({"--sample", "R", "--case-x", "110", "--case-y", "80", "--rounding"}));
  EXPECT_EQ(rounding.status, kExitUsage);
  EXPECT_EQ(rounding.err,
            "quenlock-cli: --rounding goes with the regression on a paired t (--t)\n");
  // A row of a batch on the paired t that names a sample holding r is refused, saying why.
  const std::string naming = WriteFile(Local("rows.csv"), "case_x,case_y,sample\n110,80,R\n");
  // With no --analysis the batch runs the regression on the paired t, which a sample holding r
  // cannot feed.
  const CliRun batch = RunWith(Library({"--cases", naming}));
  EXPECT_EQ(batch.status, kExitRejected);
  EXPECT_EQ(batch.err, naming +
                           " line 2: the sample 'R' holds r in place of the paired t, which "
                           "this analysis needs\n");
}

// Only a command that would change the library says that nothing was changed.
TEST_F(CliSamplesTest, ABadLibraryFileIsReportedAndLeftAlone) {
  // The file exists but is not a database: the listing is refused, and the save's message adds
  // that nothing was changed.
  const std::string text = WriteFile(Local("notes.txt"), "not a database, just notes\n");
  const CliRun listed = RunWith({"--samples-db", text, "--list-samples"});
  EXPECT_EQ(listed.status, kExitRejected);
  EXPECT_EQ(listed.err, "quenlock-cli: '" + text + "' is not a samples library.\n");
  const CliRun saved = RunWith(With(kControlSample, {"--samples-db", text, "--save-sample", "A"}));
  EXPECT_EQ(saved.status, kExitRejected);
  EXPECT_EQ(saved.err,
            "quenlock-cli: '" + text + "' is not a samples library; nothing was changed.\n");
}

// With only the sample and --rounding the report gives r's interval; adding a case also prints the
// ranges over the corners of the rounding box.
TEST_F(CliSamplesTest, RoundingShowsTheIntervalOfRAndTheCornersRanges) {
  const CliRun alone = RunWith(With(kControlSample, {"--rounding"}));
  ASSERT_EQ(alone.status, kExitSuccess) << alone.err;
  const auto lines = SplitLines(alone.out);
  ASSERT_GE(lines.size(), 5U);
  // lines[3] and lines[5] are fixed positions near the top of the report, and 0.7620 is the r
  // solved from kControlSample.
  EXPECT_EQ(lines[3],
            " r as typed = 0.7620; over every value that rounds to the typed statistics,");
  // For kControlSample the interval of r is wider than 0.1, so the warning appears.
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

// A batch mixes rows that use the command line's controls, rows with their own six statistics and
// rows naming a stored sample. Each bad row is reported while the others still produce output.
TEST_F(CliSamplesTest, RowsWithTheirOwnControlsMixWithRowsThatUseTheCommandLines) {
  // Young is saved with the same six figures that the 'own' row types, so the two rows must give
  // the same results.
  ASSERT_EQ(RunWith(Library({"--mean-x", "50.2", "--sd-x", "9.8", "--mean-y", "48.7", "--sd-y",
                             "10.1", "--t", "2.31", "--n", "25", "--save-sample", "Young",
                             "--source", "Appendix B"}))
                .status,
            kExitSuccess);
  // plain uses kControlSample, own brings its figures, bad has sd_x −15, named uses Young in lower
  // case, half leaves mean_y empty and unknown names no stored sample.
  const std::string file = WriteFile(Local("rows.csv"),
                                     "id,case_x,case_y,mean_x,sd_x,mean_y,sd_y,t,n,sample\n"
                                     "plain,110,80,,,,,,,\n"
                                     "own,55,40,50.2,9.8,48.7,10.1,2.31,25,\n"
                                     "bad,110,80,100,-15,90,12,6.5,40,\n"
                                     "named,55,40,,,,,,,young\n"
                                     "half,110,80,100,15,,12,6.5,40,\n"
                                     "unknown,110,80,,,,,,,Nobody\n");
  const CliRun csv = RunWith(Library(With(kControlSample, {"--cases", file, "--format", "csv"})));
  // Any rejected row makes the run exit with kExitRejected, though the good rows are still
  // written.
  EXPECT_EQ(csv.status, kExitRejected);
  const auto lines = SplitLines(csv.out);
  // A header plus one line for each of the six rows.
  ASSERT_EQ(lines.size(), 7U) << csv.err;
  EXPECT_EQ(
      lines[0],
      "id,mean_x,sd_x,mean_y,sd_y,paired_t,n,case_x,case_y,r,intercept,slope,se_est,predicted,"
      "discrepancy,t,df,p_one_tailed,p_two_tailed,zop,zop_lower,zop_upper,pct,pct_lower,"
      "pct_upper,error")
      << "the paired t and the discrepancy's t under names of their own";
  // 0.7620 is the r solved from kControlSample's paired t.
  EXPECT_TRUE(lines[1].starts_with("plain,100,15,90,12,6.5,40,110,80,0.7620"));
  EXPECT_TRUE(lines[2].starts_with("own,50.2,9.8,48.7,10.1,2.31,25,55,40,"));
  // A row rejected by a check shows the controls it brought; one whose controls could not be
  // taken shows none.
  EXPECT_TRUE(lines[3].starts_with("bad,100,-15,90,12,6.5,40,110,80," + std::string(16, ',') +
                                   "INPUT ERROR"))
      << lines[3];
  EXPECT_TRUE(lines[4].starts_with("named,50.2,9.8,48.7,10.1,2.31,25,55,40,"));
  // half's controls could not be taken, so its six control columns are empty, and its message,
  // which holds commas, is quoted.
  EXPECT_EQ(lines[5], "half,,,,,,,110,80," + std::string(16, ',') +
                          "\"the row leaves mean_y empty; give all six of mean_x, sd_x, mean_y, "
                          "sd_y, t and n, or none\"");
  EXPECT_TRUE(lines[6].ends_with(",there is no sample named 'Nobody' in the library")) << lines[6];
  // The row's own sample gives the same figures whichever way it came.
  EXPECT_EQ(lines[2].substr(lines[2].find(",55,40,")), lines[4].substr(lines[4].find(",55,40,")));
  EXPECT_EQ(csv.err,
            file +
                " line 4: INPUT ERROR\n(  Standard deviation for predictor variable (X) "
                "in sample:  -15.000  )\nStandard deviations must have a positive value.\n" +
                file +
                " line 6: the row leaves mean_y empty; give all six of mean_x, sd_x, "
                "mean_y, sd_y, t and n, or none\n" +
                file + " line 7: there is no sample named 'Nobody' in the library\n");

  // Without kControlSample the plain row has no controls. The reports name the library sample only
  // once, for the named row, because own brings numbers rather than a name.
  const CliRun reports = RunWith(Library({"--cases", file}));
  const auto all = SplitLines(reports.out);
  EXPECT_EQ(std::count(all.begin(), all.end(),
                       " Control sample from the library: Young; source: Appendix B"),
            1);
  EXPECT_TRUE(reports.err.starts_with(
      file + " line 2: the row has no control sample, and none was given on the command line\n"))
      << reports.err;
}

// A case file with no control columns keeps the older CSV columns, so r follows case_y directly
// with no control statistics between them.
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

// A file that is not a samples file, or cannot be read, is refused whole with a message and
// nothing is stored; no input makes the command line abort.
TEST_F(CliSamplesTest, ImportRefusesWhatIsNotASamplesFile) {
  struct Row {
    std::string content;  // written to the file; empty: the path itself is used as it is
    std::string path;
    std::string reason;  // after "quenlock-cli: <file>: " or "cannot read"
    int status;
  };
  // The message for a format that is a number, null or a list.
  const std::string notSamples =
      "the file is not a samples file (its \"format\" is not "
      "\"quenlock-samples\"); nothing was imported.";
  const std::string version =
      "the file's version is not one this program reads (it reads version 1); nothing was "
      "imported.";
  const Row rows[] = {
      {R"({"format":1})", "format_number.json", notSamples, kExitRejected},
      {R"({"format":null})", "format_null.json", notSamples, kExitRejected},
      {R"({"format":["quenlock-samples"]})", "format_list.json", notSamples, kExitRejected},
      {R"({"format":"quenlock-samples","version":"1","samples":[]})", "version_text.json", version,
       kExitRejected},
      // 2^32 + 1, which a 32-bit reading would take for 1.
      {R"({"format":"quenlock-samples","version":4294967297,"samples":[]})", "version_wraps.json",
       version, kExitRejected},
      {R"({"format":"quenlock-samples","version":1,"samples":[],"samples":[]})", "twice.json",
       "the file gives \"samples\" twice; nothing was imported.", kExitRejected},
      {"", "/dev/zero",
       "the file is larger than 16 MB, more than a samples file holds; nothing was imported.",
       kExitRejected},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    // Empty content means the path is used as it is: /dev/zero never ends, and the expected
    // refusal cites the 16 MB limit.
    const std::string file =
        row.content.empty() ? row.path : WriteFile(Local(row.path), row.content);
    const CliRun run = RunWith(Library({"--import-samples", file}));
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.err, "quenlock-cli: " + file + ": " + row.reason + "\n");
  }
  // A folder and a missing file cannot be read at all, which counts as a usage error rather than a
  // rejected file.
  const std::vector<std::pair<std::string, std::string>> unreadable = {
      {folder, "it is a folder"}, {folder + "missing.json", "there is no such file"}};
  for (const auto& [file, reason] : unreadable) {
    const CliRun run = RunWith(Library({"--import-samples", file}));
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, "quenlock-cli: cannot read '" + file + "': " + reason + "\n");
  }
  // None of the refused files stored anything.
  EXPECT_EQ(RunWith(Library({"--list-samples"})).out,
            "The library " + library + " holds no samples.\n");
}

// Renaming never gives a name that the file itself brings: the file's "Older adults (2)" keeps its
// name and the clash with the library's "Older adults" takes the next free one.
TEST_F(CliSamplesTest, RenamingLeavesEveryIncomingNameToItsOwnRecord) {
  // The library already holds 'Older adults', and the file brings both that name and 'Older adults
  // (2)'.
  ASSERT_EQ(RunWith(Library(With(kControlSample, {"--save-sample", "Older adults"}))).status,
            kExitSuccess);
  const std::string file = WriteFile(Local("clash.csv"),
                                     "name,mean_x,sd_x,mean_y,sd_y,t,n\n"
                                     "Older adults,101,15,90,12,6.5,40\n"
                                     "Older adults (2),102,15,90,12,6.5,40\n");
  const CliRun run = RunWith(Library({"--import-samples", file, "--on-clash", "rename"}));
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  // Only the clashing record is renamed; '(2)' belongs to the file's own second record, so the
  // clash moves on to '(3)'.
  EXPECT_EQ(run.out,
            "Imported: 1 added, 0 replaced, 1 renamed, 0 skipped (name already in the library).\n"
            "  stored as 'Older adults (3)'\n");
  const CliRun own = RunWith(Library({"--list-samples", "--format", "csv"}));
  // The leading newline anchors each name at the start of a row, and mean_x values of 102 and 101
  // show which record got which name.
  EXPECT_NE(own.out.find("\nOlder adults (2),102,"), std::string::npos) << own.out;
  EXPECT_NE(own.out.find("\nOlder adults (3),101,"), std::string::npos) << own.out;
}

// An export never lands on the library it comes from, and one that fails leaves the last good
// export as it was.
TEST_F(CliSamplesTest, AnExportIsWrittenWholeAndNeverOverTheLibrary) {
  // Notes long enough that the export is larger than the -shm file SQLite keeps while reading.
  const std::string file = WriteFile(Local("long.csv"),
                                     "name,mean_x,sd_x,mean_y,sd_y,t,n,notes\n"
                                     "Kept,100,15,90,12,6.5,40," +
                                         std::string(200'000, 'x') + "\n");
  ASSERT_EQ(RunWith(Library({"--import-samples", file})).status, kExitSuccess);
  for (const std::string& target :
       {library, library + "-wal", library + "-shm", folder + "./library.sqlite"}) {
    const CliRun run = RunWith(Library({"--export-samples", target}));
    EXPECT_EQ(run.status, kExitUsage) << target;
    EXPECT_EQ(run.err, "quenlock-cli: '" + target +
                           "' is the samples library itself; nothing was exported.\n");
  }
  // The library still lists after the refused exports.
  EXPECT_EQ(RunWith(Library({"--list-samples"})).status, kExitSuccess);

  const std::string exported = folder + "out.json";
  ASSERT_EQ(RunWith(Library({"--export-samples", exported})).status, kExitSuccess);
  // Keeps the good export's bytes to compare against after the failed export.
  std::ifstream before(exported);
  const std::string good((std::istreambuf_iterator<char>(before)),
                         std::istreambuf_iterator<char>());
  // A file-size limit cuts the write short, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  small.rlim_cur = good.size() / 2;  // above the 32 KiB of the -shm file
  // Lowers only the soft limit, down to half of the good export's size.
  setrlimit(RLIMIT_FSIZE, &small);
  const CliRun failed = RunWith(Library({"--export-samples", exported}));
  // The limit is restored right after the run and before any check, so a failed expectation cannot
  // leave later writes limited.
  setrlimit(RLIMIT_FSIZE, &previous);
  EXPECT_EQ(failed.status, kExitRejected);
  EXPECT_EQ(failed.err, "quenlock-cli: cannot write '" + exported +
                            "': the file would be larger than the system allows\n");
  std::ifstream after(exported);
  // The failed export left the previous file unchanged, byte for byte.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()),
            good);
}

// Whatever refuses the bytes, nothing claims success: a full device says so on standard error,
// standard output included, and stays the device it was.
TEST_F(CliSamplesTest, OutputThatCannotBeWrittenFailsTheCommand) {
  // On Linux, /dev/full can be opened but fails every write with ENOSPC.
  const std::string full = "/dev/full";
  if (!std::filesystem::is_character_file(full)) GTEST_SKIP() << "this system has no " << full;
  ASSERT_EQ(RunWith(Library(With(kControlSample, {"--save-sample", "Norms"}))).status,
            kExitSuccess);
  const CliRun exported = RunWith(Library({"--export-samples", full}));
  EXPECT_EQ(exported.status, kExitRejected);
  EXPECT_EQ(exported.out, "");
  EXPECT_EQ(exported.err, "quenlock-cli: cannot write '" + full + "': the disk is full\n");
  // The export did not replace the device with a regular file.
  EXPECT_TRUE(std::filesystem::is_character_file(full));

  std::string rows = "id,case_x,case_y\n";
  for (int k = 0; k < 2000; ++k) rows += "c" + std::to_string(k) + ",110,80\n";
  const std::string cases = WriteFile(Local("r2000.csv"), rows);
  // Commands that write to standard output: a batch as CSV, a batch as JSON, a single report, a
  // listing and the help text.
  const std::vector<std::string> commands[] = {
      With(kControlSample, {"--cases", cases, "--format", "csv"}),
      With(kControlSample, {"--cases", cases, "--format", "json"}),
      With(kControlSample, kCase),
      Library({"--list-samples"}),
      {"--help"},
  };
  const std::string errors = folder + "errors.txt";
  for (const auto& args : commands) {
    std::string command = QUENLOCK_CLI_PATH;
    // Each argument is single-quoted for the shell.
    for (const std::string& arg : args) command += " '" + arg + "'";
    SCOPED_TRACE(command);
    // Standard output goes to /dev/full and standard error to a file, whose text is then checked.
    const int status = std::system((command + " > " + full + " 2> '" + errors + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kExitRejected);
    std::ifstream in(errors);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each command must report that it could not write, instead of exiting with success.
    EXPECT_EQ(said, "quenlock-cli: cannot write to standard output\n");
  }
}

// A library in a folder nobody here may write is still read, and reading leaves nothing behind;
// reading a library that does not exist makes neither it nor its folder.
TEST_F(CliSamplesTest, ReadingChangesNothingOnDisk) {
  ASSERT_EQ(RunWith(Library(With(kControlSample, {"--save-sample", "Shared"}))).status,
            kExitSuccess);
  namespace fs = std::filesystem;
  // The library becomes read-only and the folder loses write permission, so no -wal or -shm file
  // could be created next to the library.
  fs::permissions(library, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const CliRun listed = RunWith(Library({"--list-samples"}));
  const CliRun used = RunWith(Library(With({"--sample", "shared"}, kCase)));
  const CliRun saved = RunWith(Library(With(kControlSample, {"--save-sample", "New"})));
  // Checked before the permissions are restored.
  const bool leftBehind = fs::exists(library + "-wal") || fs::exists(library + "-shm");
  // Restores write access so the folder can be cleared and reused.
  fs::permissions(folder, fs::perms::owner_all);
  fs::permissions(library, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(listed.status, kExitSuccess) << listed.err;
  EXPECT_TRUE(listed.out.find("Shared") != std::string::npos) << listed.out;
  EXPECT_EQ(used.status, kExitSuccess) << used.err;
  // Only the save fails, and its message names the library as read-only.
  EXPECT_EQ(saved.status, kExitRejected);
  EXPECT_EQ(saved.err, "quenlock-cli: The samples library '" + library +
                           "' is read-only; nothing was changed.\n");
  EXPECT_FALSE(leftBehind);

  const std::string mistyped = folder + "no-such-folder/library.sqlite";
  // A library in a folder that does not exist reads as empty.
  EXPECT_EQ(RunWith({"--samples-db", mistyped, "--list-samples"}).out,
            "The library " + mistyped + " holds no samples.\n");
  EXPECT_EQ(
      RunWith({"--samples-db", mistyped, "--sample", "A", "--case-x", "1", "--case-y", "2"}).err,
      "quenlock-cli: there is no sample named 'A' in " + mistyped + "\n");
  // Neither read created the missing folder.
  EXPECT_FALSE(fs::exists(folder + "no-such-folder"));
}

// What the library stores is text a terminal shows as it is; names are kept without the spaces
// around them, and a clash names the sample as stored.
TEST_F(CliSamplesTest, StoredTextsAreCheckedAndNamesTrimmed) {
  struct Row {
    std::vector<std::string> options;
    std::string err;
  };
  // Each row's text is rejected with a message that names the field and the character found in it.
  const Row rows[] = {
      {{"--save-sample", "caf\xE9"}, "'name' is not UTF-8 text."},
      {{"--save-sample", "A", "--source", "Table\x1B[31m 2"},
       "'source' may not hold the control character U+001B."},
      {{"--save-sample", "A", "--label-x", "Vocabulary\r"},
       "'label_x' may not hold the control character U+000D."},
      {{"--save-sample", "abc\xE2\x80\xAEgpj"},
       "'name' may not hold the bidirectional formatting character U+202E."},
      {{"--save-sample",
        "Old\xE2\x80\x8B"
        "er"},
       "'name' may not hold the zero-width character U+200B."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.err);
    const CliRun run = RunWith(Library(With(kControlSample, row.options)));
    EXPECT_EQ(run.status, kExitRejected);
    EXPECT_EQ(run.err, row.err + "\n");
  }
  // Spaces around the name are trimmed before it is stored.
  const CliRun saved = RunWith(Library(With(kControlSample, {"--save-sample", "  Older adults "})));
  EXPECT_EQ(saved.out, "Saved 'Older adults' in " + library + ".\n");
  // The clash is found regardless of case, and the message shows the stored spelling.
  const CliRun clash = RunWith(Library(With(kControlSample, {"--save-sample", "OLDER ADULTS"})));
  EXPECT_EQ(clash.err, "A sample named 'Older adults' is already in the library.\n");
  // --sample also trims spaces and ignores case.
  EXPECT_EQ(RunWith(Library(With({"--sample", " older adults  "}, kCase))).status, kExitSuccess);
  // ':memory:' taken from the environment is refused too, with the message of a command that would
  // change the library.
  const std::string env = ":memory:";
  setenv("QUENLOCK_SAMPLES_DB", env.c_str(), 1);
  const CliRun memory = RunWith(With(kControlSample, {"--save-sample", "Gone"}));
  unsetenv("QUENLOCK_SAMPLES_DB");
  EXPECT_EQ(memory.status, kExitRejected);
  EXPECT_EQ(memory.err,
            "quenlock-cli: A samples library needs the name of a file, not ':memory:'; nothing was "
            "changed.\n");
}

// Text cells that a spreadsheet would run as formulas are written after a quote, and an exported
// library comes back exactly.
TEST_F(CliSamplesTest, CsvOutputsGuardFormulasAndComeBackExactly) {
  // The name starts with '=', the source with '@' and label_x with '-', each a start that a
  // spreadsheet reads as a formula.
  ASSERT_EQ(RunWith(Library(With(kControlSample, {"--save-sample", "=HYPERLINK(\"x\")", "--source",
                                                  "@home", "--label-x", "-ve scale"})))
                .status,
            kExitSuccess);
  const CliRun listed = RunWith(Library({"--list-samples", "--format", "csv"}));
  // Each such cell gains a leading apostrophe; the name also holds quotes, so it is wrapped in
  // quotes with its inner quotes doubled.
  EXPECT_NE(listed.out.find("\n\"'=HYPERLINK(\"\"x\"\")\",100,15,90,12,6.5,40,'-ve scale,,'@home,"),
            std::string::npos)
      << listed.out;
  const std::string exported = folder + "out.csv";
  ASSERT_EQ(RunWith(Library({"--export-samples", exported})).status, kExitSuccess);
  const std::string second = folder + "second.sqlite";
  // The round trip into a new library must list exactly the same, including the created and
  // updated times.
  ASSERT_EQ(RunWith({"--samples-db", second, "--import-samples", exported}).status, kExitSuccess);
  const CliRun back = RunWith({"--samples-db", second, "--list-samples", "--format", "csv"});
  EXPECT_EQ(back.out, listed.out) << "the times travel with the samples";
}

// p and the percentage depend on the case's t through |t|, so over the rounding box they run
// between the values at the least and greatest |t|, and reach p = 1 and 50% when t changes sign.
// Expected values: Student's t on 38 df from Boost.Math at the printed t range's ends.
TEST_F(CliSamplesTest, RoundingTakesPAndThePercentageFromTheRangeOfT) {
  struct Row {
    const char* caseY;
    bool spansZero;
  };
  // With 80, t ≈ −2.008 and stays away from zero; 96.0961 sits just below the predicted Y of about
  // 96.096, so over the rounding box t takes both signs.
  const Row rows[] = {{"80", false}, {"96.0961", true}};
  // 38 degrees of freedom is n − 2 with n = 40.
  const boost::math::students_t_distribution<double> t38(38);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caseY);
    const CliRun run =
        RunWith(With(kControlSample, {"--case-x", "110", "--case-y", row.caseY, "--rounding"}));
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    const auto lines = SplitLines(run.out);
    // Returns the first line that starts with the given text, or an empty string, which makes the
    // sscanf check below fail.
    const auto at = [&lines](const char* start) {
      const auto found = std::find_if(lines.begin(), lines.end(), [start](const std::string& l) {
        return l.starts_with(start);
      });
      return found == lines.end() ? std::string() : *found;
    };
    double tLow = 0, tHigh = 0, pLow = 0, pHigh = 0, pctLow = 0, pctHigh = 0;
    ASSERT_EQ(std::sscanf(at(" the case's t runs").c_str(), " the case's t runs from %lf to %lf",
                          &tLow, &tHigh),
              2);
    ASSERT_EQ(std::sscanf(at(" the two-tailed").c_str(),
                          " the two-tailed probability from %lf to %lf", &pLow, &pHigh),
              2);
    ASSERT_EQ(std::sscanf(at(" the percentage").c_str(),
                          " the percentage more extreme than the case from %lf%% to %lf%%", &pctLow,
                          &pctHigh),
              2);
    // The printed t range crosses zero exactly for the row that is expected to.
    EXPECT_EQ(tLow < 0 && tHigh > 0, row.spansZero);
    const double most = std::max(std::fabs(tLow), std::fabs(tHigh));
    // When t can be 0 the least |t| is 0, so the largest p is 1 and the largest percentage is 50.
    const double least = row.spansZero ? 0 : std::min(std::fabs(tLow), std::fabs(tHigh));
    // Upper-tail probability P(T > t) on 38 df.
    const auto tail = [&t38](double t) { return cdf(complement(t38, t)); };
    // The t range is printed to 4 decimals: half a unit moves p by at most 2 pdf(0) 5e-5 < 4e-5,
    // and p itself is printed to 4 decimals.
    constexpr double kPTolerance = 1e-4;
    // The smallest two-tailed p comes from the largest |t|, and the largest p from the least |t|.
    EXPECT_NEAR(pLow, 2 * tail(most), kPTolerance);
    EXPECT_NEAR(pHigh, 2 * tail(least), kPTolerance);
    // The percentage more extreme than the case is the one-tailed p times 100.
    EXPECT_NEAR(pctLow, 100 * tail(most), 100 * kPTolerance);
    EXPECT_NEAR(pctHigh, 100 * tail(least), 100 * kPTolerance);
  }
}

}  // namespace
