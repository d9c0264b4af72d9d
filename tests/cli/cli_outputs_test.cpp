// The summary sentence and the JSON objects on the command line.

#include <gtest/gtest.h>

#include <clocale>

#include "tests/cli/cli_harness.h"

namespace {

class CliOutputsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

const std::vector<std::string> kWorkedCase = {"--case-x", "110", "--case-y", "80"};

TEST_F(CliOutputsTest, SummaryFollowsTheReportOrStandsAlone) {
  const CliRun report = RunWith(With(kControlSample, kWorkedCase));
  const CliRun both = RunWith(With(With(kControlSample, kWorkedCase), {"--summary"}));
  const CliRun alone = RunWith(With(With(kControlSample, kWorkedCase), {"--format", "summary"}));
  for (const CliRun* run : {&report, &both, &alone}) ASSERT_EQ(run->status, kExitSuccess);
  ASSERT_EQ(SplitLines(alone.out).size(), 1u) << alone.out;
  // The sentence is the worked example, figure for figure.
  EXPECT_TRUE(alone.out.starts_with("The case's obtained score on Y (80.00) was 16.10 below"));
  EXPECT_NE(alone.out.find("95% CI [0.43%, 7.38%].\n"), std::string::npos) << alone.out;
  EXPECT_EQ(both.out, report.out + alone.out + "\n") << "an empty line keeps reports apart";
}

TEST_F(CliOutputsTest, SummaryOfCasesLeadsWithEachRowsId) {
  const std::string path = WriteFile(
      "summary_cases.csv", "id,case_x,case_y\n\"Smith, J.\",110,80\nbad,x,80\nB,110,112\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", path, "--format", "summary"}));
  EXPECT_EQ(run.status, kExitRejected) << "the bad row still counts";
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_TRUE(lines[0].starts_with("Smith, J.: The case's obtained score on Y (80.00)"));
  EXPECT_TRUE(lines[1].starts_with("B: The case's obtained score on Y (112.00) was 15.90 above"));
}

TEST_F(CliOutputsTest, SummaryDoesNotGoWithCsv) {
  const CliRun run =
      RunWith(With(kControlSample, {"--cases", "x.csv", "--format", "csv", "--summary"}));
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_TRUE(run.err.starts_with("quenlock-cli: --summary goes with the report")) << run.err;
}

}  // namespace
