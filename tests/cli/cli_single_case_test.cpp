// The single-case analyses on the command line: each analysis and format gives what the core
// gives, a file of cases brings each row's own values and keeps every row in its place, and the
// options that do not go together are refused.

#include <gtest/gtest.h>

#include <clocale>
#include <nlohmann/json.hpp>

#include "cli/cli_harness.h"
#include "cli/cli_run.h"
#include "other_analyses/single_case_run.h"

namespace {

class CliSingleCaseTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

// The worksheet's example with r in place of the paired t.
const std::vector<std::string> kPairOptions = {
    "--mean-x", "100",   "--sd-x", "15", "--mean-y", "90",  "--sd-y",   "12",
    "--r",      "0.762", "--n",    "40", "--case-x", "110", "--case-y", "80"};
const FieldTexts kPairTexts = {"", "", "100", "15", "90", "12", "0.762", "40", "", "110", "80"};
const std::vector<std::string> kScoreOptions = {"--analysis", "score", "--mean", "12.78",  "--sd",
                                                "3.45",       "--n",   "16",     "--case", "4"};
const FieldTexts kScoreTexts = {"12.78", "3.45", "", "", "", "", "", "16", "4", "", ""};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string> CoreReport(SingleCaseAnalysis analysis, const FieldTexts& texts,
                                    Tail tail = Tail::Lower) {
  SingleCaseRequest request;
  request.analysis = analysis;
  request.texts = texts;
  request.tail = tail;
  request.report.emplace();
  return RunSingleCase(request, {}).report;
}

// Each analysis prints the core's report, byte for byte; --r alone asks for the regression.
TEST_F(CliSingleCaseTest, EachAnalysisPrintsTheCoresReport) {
  struct Row {
    std::vector<std::string> args;
    SingleCaseAnalysis analysis;
    FieldTexts texts;
    Tail tail;
  };
  const Row rows[] = {
      {kScoreOptions, SingleCaseAnalysis::Score, kScoreTexts, Tail::Lower},
      {With(kScoreOptions, {"--tail", "upper"}), SingleCaseAnalysis::Score, kScoreTexts,
       Tail::Upper},
      {With({"--analysis", "difference"}, kPairOptions), SingleCaseAnalysis::Difference, kPairTexts,
       Tail::Lower},
      {With({"--analysis=standardized-difference"}, kPairOptions),
       SingleCaseAnalysis::StandardizedDifference, kPairTexts, Tail::Lower},
      {kPairOptions, SingleCaseAnalysis::Regression, kPairTexts, Tail::Lower},
      {With({"--analysis", "regression"}, kPairOptions), SingleCaseAnalysis::Regression, kPairTexts,
       Tail::Lower},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.front() + " " + row.args[1]);
    const CliRun run = RunWith(row.args);
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, Joined(CoreReport(row.analysis, row.texts, row.tail)));
  }
}

TEST_F(CliSingleCaseTest, JsonAndSummaryOfOneCase) {
  const CliRun json = RunWith(With(kScoreOptions, {"--format", "json", "--limits", "upper"}));
  ASSERT_EQ(json.status, kExitSuccess) << json.err;
  const auto object = nlohmann::json::parse(json.out);
  EXPECT_EQ(object["analysis"], "score");
  EXPECT_EQ(object["limits"], "upper");
  EXPECT_EQ(object["tail"], "lower");
  EXPECT_TRUE(object["effect_size_lower"].is_null());
  EXPECT_NEAR(object["pct"].get<double>(), 1.3026362963812098, 1e-15);

  const CliRun summary = RunWith(With(kScoreOptions, {"--format", "summary"}));
  EXPECT_TRUE(summary.out.starts_with("The case's score (4.00) was 8.78 below the control mean"))
      << summary.out;
  const CliRun after = RunWith(With(kScoreOptions, {"--summary"}));
  EXPECT_EQ(after.out,
            Joined(CoreReport(SingleCaseAnalysis::Score, kScoreTexts)) + summary.out + "\n");
}

// A rejected case says why on the error stream, naming the field, and exits 1; in JSON it still
// has its line.
TEST_F(CliSingleCaseTest, BadEntriesAreRejectedNamingTheField) {
  std::vector<std::string> args = kPairOptions;
  args[9] = "-1";
  const CliRun rejected = RunWith(With({"--analysis", "difference"}, args));
  EXPECT_EQ(rejected.status, kExitRejected);
  EXPECT_EQ(rejected.out, "");
  EXPECT_EQ(rejected.err,
            "INPUT ERROR\n(  Correlation between X and Y in the control sample:  -1.000  )\nThe "
            "correlation must lie between -1 and 1 (both excluded).\n");
  const CliRun json = RunWith(With({"--analysis", "difference", "--format", "json"}, args));
  EXPECT_EQ(json.status, kExitRejected);
  const auto object = nlohmann::json::parse(json.out);
  EXPECT_TRUE(object["t"].is_null());
  EXPECT_TRUE(object["inputs"]["read"].is_null());
  EXPECT_EQ(object["inputs"]["typed"]["r"], "-1");
  EXPECT_NE(object["error"].get<std::string>().find("correlation must lie"), std::string::npos);
}

// Rows bring their own values in columns named as the options are; the others come from the
// command line. Every row keeps its place in the CSV, a rejected one with its message, and the
// output is the same on any number of threads.
TEST_F(CliSingleCaseTest, FilesOfCasesKeepEveryRow) {
  const std::string path =
      WriteFile("scores.csv", "case,sd\n4,3.45\n11O,3\n\n30,2\n\"4\",\"3.45\"\n");
  const std::vector<std::string> args = {"--analysis", "score", "--mean",  "12.78",
                                         "--n",        "16",    "--cases", path};
  const CliRun csv = RunWith(With(args, {"--format", "csv", "--jobs", "1"}));
  EXPECT_EQ(csv.status, kExitRejected);
  const auto lines = SplitLines(csv.out);
  ASSERT_EQ(lines.size(), 5u) << csv.out;
  EXPECT_EQ(lines[0],
            "line,mean,sd,n,case,tail,t,df,p_one_tailed,p_two_tailed,effect_size,"
            "effect_size_lower,effect_size_upper,pct,pct_lower,pct_upper,error");
  EXPECT_TRUE(lines[1].starts_with("2,12.78,3.45,16,4,lower,-2.4689")) << lines[1];
  EXPECT_EQ(lines[2],
            "3,12.78,3,16,11O,lower,,,,,,,,,,,INPUT ERROR (  Case's score:  11O  ) Enter numeric "
            "data only.");
  EXPECT_TRUE(lines[3].starts_with("5,12.78,2,16,30,lower,8.35")) << lines[3];
  EXPECT_EQ(lines[4].substr(1), lines[1].substr(1));  // the same case, quoted, on line 6
  EXPECT_EQ(csv.err, path +
                         " line 3: INPUT ERROR\n(  Case's score:  11O  )\n\nEnter numeric "
                         "data only.\n");
  const CliRun threads = RunWith(With(args, {"--format", "csv", "--jobs", "2"}));
  EXPECT_EQ(threads.out, csv.out);

  // In the report each case's report is headed by its line, or its id.
  const std::string ids = WriteFile("ids.csv", "id,case\nAB,4\nCD,30\n");
  const CliRun reports = RunWith(
      {"--analysis", "score", "--mean", "12.78", "--sd", "3.45", "--n", "16", "--cases", ids});
  ASSERT_EQ(reports.status, kExitSuccess) << reports.err;
  const auto reportLines = SplitLines(reports.out);
  EXPECT_EQ(reportLines.front(), "Case AB (line 2)");
  EXPECT_NE(std::find(reportLines.begin(), reportLines.end(), "Case CD (line 3)"),
            reportLines.end());
}

// Every field an analysis reads may come from the file alone, with no option for it: the
// regression with an r column needs neither --r nor --analysis to be told r is given.
TEST_F(CliSingleCaseTest, FilesOfCasesMayGiveEveryField) {
  struct Row {
    std::vector<std::string> analysis;
    SingleCaseAnalysis expected;
    std::string file;
    FieldTexts texts;
  };
  const std::string pairs =
      "mean_x,sd_x,mean_y,sd_y,r,n,case_x,case_y\n100,15,90,12,0.762,40,110,80\n";
  const Row rows[] = {
      {{"--analysis", "score"},
       SingleCaseAnalysis::Score,
       "mean,sd,n,case\n12.78,3.45,16,4\n",
       kScoreTexts},
      {{"--analysis", "difference"}, SingleCaseAnalysis::Difference, pairs, kPairTexts},
      {{"--analysis", "standardized-difference"},
       SingleCaseAnalysis::StandardizedDifference,
       pairs,
       kPairTexts},
      {{"--analysis", "regression"}, SingleCaseAnalysis::Regression, pairs, kPairTexts},
      {{}, SingleCaseAnalysis::Regression, pairs, kPairTexts},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.analysis.empty() ? "no --analysis" : row.analysis[1]);
    const std::string path = WriteFile("every_field.csv", row.file);
    const CliRun run = RunWith(With(row.analysis, {"--cases", path}));
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    EXPECT_EQ(run.out, "Case on line 2\n" + Joined(CoreReport(row.expected, row.texts)));
  }
}

// A fault in a value every row shares is told once, before any row; a header the analysis
// cannot read is refused.
TEST_F(CliSingleCaseTest, FilesOfCasesRefusedWhole) {
  const std::string scores = WriteFile("shared.csv", "case\n4\n5\n");
  const std::string pairs = WriteFile("pairs.csv", "case_x,case_y,mean\n1,2,3\n");
  struct Row {
    std::vector<std::string> args;
    std::string err;
  };
  const Row rows[] = {
      {{"--analysis", "score", "--mean", "12", "--sd", "0", "--n", "16", "--cases", scores},
       "INPUT ERROR\n(  Standard deviation of the control sample:  0.000  )\nStandard "
       "deviations must have a positive value.\n"},
      {{"--analysis", "difference", "--cases", pairs},
       pairs + ": line 1: the column 'mean' is not one the difference analysis reads (mean_x, "
               "sd_x, mean_y, sd_y, r, n, case_x, case_y)\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.err);
    const CliRun run = RunWith(row.args);
    EXPECT_EQ(run.status, kExitRejected);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, row.err);
  }
}

TEST_F(CliSingleCaseTest, OptionsThatDoNotGoTogether) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  };
  const Row rows[] = {
      {{"--analysis", "scores"},
       "--analysis takes score, difference, standardized-difference or regression, not 'scores'"},
      {{"--t", "6.5", "--r", "0.7"}, "give --t or --r, not both"},
      {{"--analysis", "score", "--mean-x", "1"},
       "--analysis score takes --mean, --sd, --n and --case"},
      {{"--analysis", "score", "--r", "0.5"},
       "--analysis score takes --mean, --sd, --n and --case"},
      {{"--analysis", "difference", "--mean", "1"},
       "--mean, --sd and --case go with --analysis score"},
      {{"--case", "1"}, "--mean, --sd and --case go with --analysis score"},
      {{"--analysis", "standardized-difference", "--t", "6.5"},
       "--t goes with the regression; the differences take --r"},
      {{"--tail", "upper"}, "--tail goes with --analysis score"},
      {{"--tail", "both"}, "--tail takes lower or upper, not 'both'"},
      {{"--r", "0.5", "--rounding"}, "--rounding goes with the regression on a paired t (--t)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    const CliRun run = RunWith(row.args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(SplitLines(run.err).front(), std::string("quenlock-cli: ") + row.message);
  }
}

}  // namespace
