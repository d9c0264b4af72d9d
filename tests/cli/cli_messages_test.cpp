// What the command line says of a slip: a mistyped option, a decimal comma, a refused row of a
// file of cases in the summary format.

#include <gtest/gtest.h>

#include <optional>

#include "cli/cli_harness.h"
#include "cli/refusal_text.h"

namespace {

const std::string kHelpPointer = "; quenlock-cli --help lists the options\n";

// Each expected suggestion is the option a reader sees was meant; the rows without one are too
// far from every option for a guess to help.
TEST(CliMessagesTest, AMistypedOptionIsAnsweredWithTheOptionMeant) {
  struct Row {
    std::vector<std::string> args;
    std::string expectedErr;
  };
  const Row rows[] = {
      {{"--sdx", "15"}, "quenlock-cli: unknown option --sdx (did you mean --sd-x?)" + kHelpPointer},
      {{"--mean_x=100"},
       "quenlock-cli: unknown option --mean_x (did you mean --mean-x?)" + kHelpPointer},
      {{"--CASE-Y", "80"},
       "quenlock-cli: unknown option --CASE-Y (did you mean --case-y?)" + kHelpPointer},
      {{"--limit", "lower"},
       "quenlock-cli: unknown option --limit (did you mean --limits?)" + kHelpPointer},
      {{"--exatc"}, "quenlock-cli: unknown option --exatc (did you mean --exact?)" + kHelpPointer},
      {{"--smaple", "A"},
       "quenlock-cli: unknown option --smaple (did you mean --sample?)" + kHelpPointer},
      {{"--x", "1"}, "quenlock-cli: unknown option --x" + kHelpPointer},
      {{"--bogus"}, "quenlock-cli: unknown option --bogus" + kHelpPointer},
      {{"--exact=1"}, "quenlock-cli: --exact takes no value\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expectedErr);
    const CliRun run = RunWith(row.args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, row.expectedErr);
  }
}

TEST(CliMessagesTest, ANumberWithADecimalCommaIsRewrittenWithAPoint) {
  struct Row {
    const char* typed;
    std::optional<std::string> expected;
  };
  const Row rows[] = {
      {"12,78", "12.78"}, {"-0,25", "-0.25"}, {",5", ".5"},  {" 1 2,5 ", "12.5"}, {"1,2,3", {}},
      {"1.000,5", {}},    {",", {}},          {"12.78", {}}, {"12,7a", {}},       {"", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    EXPECT_EQ(WithDecimalPoint(row.typed), row.expected);
  }
  const CliRun run = RunWith(With(kControlSample, {"--case-x", "110,5", "--case-y", "80"}));
  EXPECT_EQ(run.status, kExitRejected);
  EXPECT_EQ(run.err,
            "INPUT ERROR\n(  Case's score on the predictor (X) variable :  110,5  )\n\n"
            "Enter numeric data only; use a point as the decimal separator: 110.5\n");
  const CliRun score =
      RunWith({"--analysis", "score", "--mean", "5,5", "--sd", "2", "--n", "20", "--case", "3"});
  EXPECT_EQ(score.status, kExitRejected);
  EXPECT_TRUE(score.err.ends_with("; use a point as the decimal separator: 5.5\n")) << score.err;
  const CliRun saved = RunWith(
      {"--save-sample", "A", "--samples-db", ::testing::TempDir() + "comma.sqlite", "--mean-x",
       "100", "--sd-x", "15", "--mean-y", "90", "--sd-y", "12", "--r", "0,76", "--n", "40"});
  EXPECT_EQ(saved.status, kExitRejected);
  EXPECT_TRUE(saved.err.ends_with("; use a point as the decimal separator: 0.76\n")) << saved.err;
}

// Output lines match input rows one for one (blank lines are not rows), and the error stream
// says of each refused row, on one line, which column refused it.
TEST(CliMessagesTest, TheSummaryOfAFileHasALineForEveryRowRefusedOnesIncluded) {
  const std::string path =
      WriteFile("refused_rows.csv", "case,sd\n3,2\n,2\n\n4,\"2,5\"\n4,0\n4,2\n");
  const CliRun run = RunWith(
      {"--analysis", "score", "--mean", "5", "--n", "20", "--cases", path, "--format", "summary"});
  EXPECT_EQ(run.status, kExitRejected);
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_TRUE(lines[0].starts_with("line 2: The case's score (3.00)")) << lines[0];
  EXPECT_EQ(lines[1], "line 3: refused: case is empty");
  EXPECT_EQ(lines[2],
            "line 5: refused: sd is not a number; use a point as the decimal separator: 2.5");
  EXPECT_EQ(lines[3], "line 6: refused: sd is 0: Standard deviations must have a positive value.");
  EXPECT_TRUE(lines[4].starts_with("line 7: The case's score (4.00)")) << lines[4];
  EXPECT_EQ(run.err,
            path + " line 3: case is empty\n" + path +
                " line 5: sd is not a number; use a point as the decimal separator: 2.5\n" + path +
                " line 6: sd is 0: Standard deviations must have a positive value.\n");
}

// A row the file itself spoils names no column and, unread, no id: its line says where it is.
TEST(CliMessagesTest, ARowThatCannotBeReadHasItsLineToo) {
  const std::string path = WriteFile("short_row.csv", "id,case_x,case_y\nA,110\nB,110,80\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", path, "--format", "summary"}));
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[0], "line 2: refused: expected 3 fields, found 2") << "its id is not read";
  EXPECT_TRUE(lines[1].starts_with("B: The case's obtained score")) << lines[1];
  EXPECT_EQ(run.err, path + " line 2: expected 3 fields, found 2\n");
}

}  // namespace
