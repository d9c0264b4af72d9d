/*
 * Drives the command-line front end end to end through RunWith and RunCli and checks exit status
 * and both output streams: the report of one case, batches read from a cases file in each format,
 * usage and rejection messages, and output that cannot be written. Most tests extend
 * kControlSample with With, run the program, and compare against fixed text or against a second
 * run, such as the same file on another number of threads or the same case without --exact. Where
 * a stream's own behaviour matters, the test hands RunCli its own buffer: FlushRecorder keeps a
 * snapshot at each flush and RefusingBuffer takes nothing. Each test first sets the C locale so
 * numbers print with a decimal point whatever locale the process inherited.
 */
#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "cli/cli_harness.h"
#include "cli/cli_options.h"

namespace {

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CliTest, PrintsTheReportOfOneCase) {
  const CliRun run =
      RunWith(With(kControlSample, {"--case-x", "110", "--case-y", "80", "--limits", "lower",
                                    "--notes", "first", "--notes", "second"}));
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = SplitLines(run.out);
  // The report must be long enough for the fixed indexes below; its first line is blank, because a
  // line of hyphens only separates one report from the next.
  ASSERT_GT(lines.size(), 40u);
  EXPECT_EQ(lines[0], "") << "a first report has no hyphen line";
  // Repeated --notes keep their order, and the second is indented by 15 spaces, the length of "
  // User's Notes: ", so it lines up under the first.
  EXPECT_EQ(lines[12], " User's Notes: first");
  EXPECT_EQ(lines[13], "               second");
  // These lines are searched for anywhere in the report, so they still match if lines above them
  // move.
  const std::vector<std::string> expected = {
      " Effect size (Z-OP) = -2.071 (95% lower limit = -2.532 )",
      " t value on  38 df =      -2.0084",
      " 95% (one-sided) lower confidence limit on the percentage = 0.5668%",
  };
  for (const auto& line : expected) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

TEST_F(CliTest, CasesFileGivesSuccessiveReports) {
  const std::string path = WriteFile("cases.csv", "case_x,case_y\r\n110,80\r\n\r\n110,80\r\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", path}));
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  const CliRun single = RunWith(With(kControlSample, {"--case-x", "110", "--case-y", "80"}));
  // Each report of a batch is named by its row, here its line, as the file has no ids.
  const std::string separated = std::string(36, '-') + "\nCase on line 4\n" + single.out;
  EXPECT_EQ(run.out, "Case on line 2\n" + single.out + separated);
}

TEST_F(CliTest, CasesFileAsCsvRows) {
  // The quoted id keeps its comma inside one field, and the quoted "100" is read as a number and
  // echoed without its quotes.
  const std::string path =
      WriteFile("cases_id.csv", "id,case_x,case_y\n\"Smith, J.\",110,80\nplain,\"100\",90\n");
  const CliRun run =
      RunWith(With(kControlSample, {"--cases", path, "--format", "csv", "--limits", "upper"}));
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  // With an id column the row opens with the id instead of the line number; the header has 20
  // columns.
  EXPECT_EQ(lines[0],
            "id,case_x,case_y,r,intercept,slope,se_est,predicted,discrepancy,t,df,p_one_tailed,"
            "p_two_tailed,zop,zop_lower,zop_upper,pct,pct_lower,pct_upper,error");
  EXPECT_TRUE(lines[1].starts_with("\"Smith, J.\",110,80,0.762")) << lines[1];
  // One-sided upper reports neither lower limit, so both cells stay empty.
  std::vector<std::string> cells;
  std::istringstream row(lines[2]);
  // getline drops an empty last field, so a row ending in a comma gets its empty cell back by
  // hand, making 20 cells to match the header.
  for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
  if (lines[2].back() == ',') cells.push_back("");
  ASSERT_EQ(cells.size(), 20u) << lines[2];
  EXPECT_EQ(cells[0], "plain");
  // By header position: 10 is df (n = 40 gives 38), 14 and 15 are zop_lower and zop_upper, 17 and
  // 18 are pct_lower and pct_upper; --limits upper fills only the upper ones.
  EXPECT_EQ(cells[1], "100");
  EXPECT_EQ(cells[10], "38");
  EXPECT_EQ(cells[14], "");
  EXPECT_NE(cells[15], "");
  EXPECT_EQ(cells[17], "");
  EXPECT_NE(cells[18], "");
  EXPECT_EQ(cells[19], "") << "no error";
  // Full precision: the correlation reads back beyond the report's four decimals.
  EXPECT_GT(cells[3].size(), 10u);
}

TEST_F(CliTest, BadRowsAreReportedAndTheOthersStillRun) {
  // Lines: 2 good, 3 non-numeric, 4 one field, 5 and 6 joined by a quoted break, 7 good, 8 an
  // unclosed quote; six records plus the header make seven rows.
  const std::string path = WriteFile(
      "bad_rows.csv", "case_x,case_y\n110,80\nabc,80\n110\n\"110\n80\",80\n110,80\n\"110,80\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", path, "--format", "csv"}));
  EXPECT_EQ(run.status, kExitRejected);
  const auto rows = SplitLines(run.out);
  ASSERT_EQ(rows.size(), 7u) << "the header and every row, the bad ones in their places";
  EXPECT_TRUE(rows[4].starts_with("5,,,")) << "a quoted line break refuses one row: " << rows[4];
  EXPECT_TRUE(rows[5].starts_with("7,110,80,0.762")) << rows[5];
  EXPECT_TRUE(rows[6].ends_with(",a quoted field is not closed properly")) << rows[6];
  const auto errors = SplitLines(run.err);
  const std::string where = path + " line ";
  ASSERT_GE(errors.size(), 3u) << run.err;
  // An analysis rejection spans several error lines; only the first carries the file and line
  // prefix.
  EXPECT_EQ(errors[0], where + "3: INPUT ERROR");
  EXPECT_EQ(errors[1], "(  Case's score on the predictor (X) variable :  abc  )");
  EXPECT_NE(run.err.find(where + "4: expected 2 fields, found 1"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(where + "5: a quoted field holds a line break"), std::string::npos);
  EXPECT_NE(run.err.find(where + "8: a quoted field is not closed properly"), std::string::npos);
}

// A quoted line break joins lines into one record: the line after it is never a case of its own.
TEST_F(CliTest, AQuotedLineBreakMakesOneRejectedRow) {
  const std::string path =
      WriteFile("quoted_break.csv", "id,case_x,case_y\n\"A\nB\",110,80\nC,110,80\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", path, "--format", "csv"}));
  EXPECT_EQ(run.status, kExitRejected);
  const auto rows = SplitLines(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  EXPECT_TRUE(rows[1].ends_with(",a quoted field holds a line break; a case takes one line"))
      << rows[1];
  EXPECT_TRUE(rows[2].starts_with("C,110,80,0.762")) << rows[2];
  EXPECT_EQ(run.err, path + " line 2: a quoted field holds a line break; a case takes one line\n");
}

// Rows of every kind (reported, rejected by a check or by the analysis, unreadable) come out the
// same, on both streams, whatever the number of threads.
TEST_F(CliTest, CasesComeOutTheSameOnAnyNumberOfThreads) {
  // Each residue of k % 5 makes one kind of row: 0 a non-numeric case_y, 1 a case_x with an
  // exponent, 2 an id with no scores, 3 and 4 good cases; 40 rows give 8 of each bad kind.
  std::string content = "id,case_x,case_y\n";
  for (int k = 0; k < 40; ++k) {
    const std::string id = "c" + std::to_string(k);
    switch (k % 5) {
      case 0:
        content += id + "," + std::to_string(90 + k) + ",abc\n";
        break;
      case 1:
        content += id + ",1e999,80\n";
        break;
      case 2:
        content += id + "\n";
        break;
      default:
        content += id + "," + std::to_string(80 + k) + "," + std::to_string(70 + k) + "\n";
    }
  }
  const std::string path = WriteFile("many.csv", content);
  for (const char* format : {"csv", "report", "json", "summary"}) {
    SCOPED_TRACE(format);
    const auto args = With(kControlSample, {"--cases", path, "--format", format});
    const CliRun one = RunWith(With(args, {"--jobs", "1"}));
    EXPECT_EQ(one.status, kExitRejected);
    EXPECT_NE(one.err.find(path + " line 39: expected 3 fields, found 1"), std::string::npos);
    // Runs on 2, 3 and 16 threads must match the single-threaded run byte for byte, so output
    // order cannot depend on which row finishes first.
    for (const char* jobs : {"2", "3", "16"}) {
      SCOPED_TRACE(jobs);
      const CliRun many = RunWith(With(args, {"--jobs", jobs}));
      EXPECT_EQ(many.status, one.status);
      EXPECT_EQ(many.out, one.out);
      EXPECT_EQ(many.err, one.err);
    }
    // The default uses every core and gives the same again.
    const CliRun byDefault = RunWith(args);
    EXPECT_EQ(byDefault.out, one.out);
    EXPECT_EQ(byDefault.err, one.err);
  }
}

TEST_F(CliTest, RejectedEntriesExitWithTheWorksheetsMessage) {
  struct Row {
    std::vector<std::string> args;
    std::string expectedErr;
    const char* source;
  };
  // Each row gives only the options shown; the first row leaves every field but the X mean empty,
  // and only the SD of X, the first empty field, is reported.
  const Row rows[] = {
      {{"--mean-x", "100"},
       "INPUT ERROR\n\n(  Standard deviation for predictor variable (X) in sample:  )\n\nData has "
       "not "
       "been entered in this field.\n",
       "a missing option is an empty field, and only the first fault is shown"},
      {{"--mean-x", "100", "--sd-x", "15", "--mean-y", "100", "--sd-y", "12", "--t", "2", "--n",
        "40", "--case-x", "1", "--case-y", "1"},
       "The t value entered is impossible given the other statistics supplied; analysis cannot "
       "proceed. Check your data for errors.\n",
       "impossible t"},
      {With(kControlSample, {"--n", "3", "--cases", WriteFile("one.csv", "case_x,case_y\n1,2\n")}),
       "INPUT ERROR\n(  Sample size:  3.000  )\nThe value for sample size must be an integer "
       "greater than 3.\n",
       "the control sample is checked once, before the cases"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // A rejection prints nothing on standard output, in every case here.
    const CliRun run = RunWith(row.args);
    EXPECT_EQ(run.status, kExitRejected);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, row.expectedErr);
  }
}

TEST_F(CliTest, UsageErrorsExitWithTwo) {
  struct Row {
    std::vector<std::string> args;
    const char* expectedStart;
  };
  // --jobs refuses 0, a negative, a word, a fraction, an empty value and 257; the bounds, 1 to
  // 256, appear in a later test's message.
  const Row rows[] = {
      {{"--bogus"}, "quenlock-cli: unknown option --bogus"},
      {{"--limits", "both"}, "quenlock-cli: --limits takes two-sided, lower or upper"},
      {{"--mean-x"}, "quenlock-cli: --mean-x needs a value"},
      {{"--format", "csv"}, "quenlock-cli: --format csv needs --cases"},
      {{"--cases", "/nonexistent/cases.csv"}, "quenlock-cli: cannot read"},
      {{"--jobs", "0", "--cases", "x.csv"}, "quenlock-cli: --jobs takes a whole number from 1"},
      {{"--jobs=-2", "--cases", "x.csv"}, "quenlock-cli: --jobs takes a whole number from 1"},
      {{"--jobs", "two", "--cases", "x.csv"}, "quenlock-cli: --jobs takes a whole number from 1"},
      {{"--jobs", "1.5", "--cases", "x.csv"}, "quenlock-cli: --jobs takes a whole number from 1"},
      {{"--jobs", "", "--cases", "x.csv"}, "quenlock-cli: --jobs takes a whole number from 1"},
      {{"--jobs", "257", "--cases", "x.csv"}, "quenlock-cli: --jobs takes a whole number from 1"},
      {{"--jobs", "2"}, "quenlock-cli: --jobs needs --cases"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expectedStart);
    const CliRun run = RunWith(row.args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_TRUE(run.err.starts_with(row.expectedStart)) << run.err;
    // A usage error is a single line rather than the full help text.
    EXPECT_EQ(SplitLines(run.err).size(), 1u) << "one line, not the whole help";
  }
  // --help succeeds, and --version prints the program's name first on standard output.
  EXPECT_EQ(RunWith({"--help"}).status, kExitSuccess);
  EXPECT_TRUE(RunWith({"--version"}).out.starts_with("quenlock-cli "));
}

// Of several faults the first in the order of the arguments is told, whatever its kind; a value
// is the next argument whatever it looks like, or the text after "=", even an empty one.
TEST_F(CliTest, ArgumentsAreReadInOrderAndValuesTakenAsGiven) {
  struct Row {
    std::vector<std::string> args;
    std::string expected;  // the error stream's one line
  };
  // Only unknown options get this pointer to --help; errors about a known option's value end
  // without it.
  const std::string kHelpPointer = "; quenlock-cli --help lists the options";
  // Errors are reported in argument order whatever their kind; only the first "=" splits, so
  // "csv=x" is the value; "--" and "" are unknown options, and --help does not stop parsing before
  // --bogus.
  const Row rows[] = {
      {{"--bogus", "--limits", "both"}, "quenlock-cli: unknown option --bogus" + kHelpPointer},
      {{"--limits", "both", "--bogus"},
       "quenlock-cli: --limits takes two-sided, lower or upper, not 'both'"},
      {{"--bogus", "--mean-x"}, "quenlock-cli: unknown option --bogus" + kHelpPointer},
      {{"--limits=both", "--mean-x"},
       "quenlock-cli: --limits takes two-sided, lower or upper, not 'both'"},
      {{"--jobs=", "--cases", "x.csv"},
       "quenlock-cli: --jobs takes a whole number from 1 to 256, not ''"},
      {{"--format=csv=x"},
       "quenlock-cli: --format takes report, csv, json or summary, not 'csv=x'"},
      {{"--summary=yes"}, "quenlock-cli: --summary takes no value"},
      {{"--summary=true"}, "quenlock-cli: --summary takes no value"},
      {{"--bogus=3"}, "quenlock-cli: unknown option --bogus" + kHelpPointer},
      {{"--", "--t", "5"}, "quenlock-cli: unknown option --" + kHelpPointer},
      {{"-6.5"}, "quenlock-cli: unknown option -6.5" + kHelpPointer},
      {{"-x"}, "quenlock-cli: unknown option -x" + kHelpPointer},
      {{""}, "quenlock-cli: unknown option ''" + kHelpPointer},
      {{"--help", "--bogus"}, "quenlock-cli: unknown option --bogus" + kHelpPointer},
      {{"--source=S", "--save-sample"}, "quenlock-cli: --save-sample needs a value"},
      {{"--delete-sample", "A", "--list-samples"},
       "quenlock-cli: use one of --list-samples, --save-sample, --delete-sample, --import-samples, "
       "--export-samples at a time"},
      // A value that looks like an option is still the value: the notes read "--bogus".
      {{"--notes", "--bogus", "--format", "csv"},
       "quenlock-cli: --format csv needs --cases or "
       "--list-samples"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    const CliRun run = RunWith(row.args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, row.expected + "\n");
  }
  // "--mean-x=" is an empty mean, so the field check names it, not the option.
  const CliRun empty = RunWith({"--mean-x=", "--sd-x", "15"});
  EXPECT_EQ(empty.status, kExitRejected);
  EXPECT_NE(empty.err.find("Mean for predictor variable (X)"), std::string::npos) << empty.err;
  // Negative values are taken both as a separate argument and after "=".
  const CliRun negative =
      RunWith(With(kControlSample, {"--t", "-6.5", "--case-x=-110", "--case-y", "-80"}));
  EXPECT_EQ(negative.status, kExitSuccess) << negative.err;
}

// "110.034" reads as a double one place off the one nearest 110.034; the row echoes the text.
TEST_F(CliTest, CsvRowsEchoTheEntriesAsGiven) {
  // The blanks around 80 are dropped from the echo, while 110.034 is echoed as typed, not as the
  // double it became.
  const std::string path = WriteFile("echo.csv", "case_x,case_y\n110.034, 80 \n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", path, "--format", "csv"}));
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].starts_with("2,110.034,80,")) << lines[1];
}

// The header may follow blank lines, a line of blanks is blank anywhere, and every message counts
// lines as an editor does.
TEST_F(CliTest, BlankLinesAreSkippedAndCounted) {
  const std::string good =
      WriteFile("blanks.csv", "\n  \ncase_x,case_y\n110,80\n \t \n110,80\nabc,1\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", good, "--format", "csv"}));
  const auto rows = SplitLines(run.out);
  ASSERT_EQ(rows.size(), 4u) << run.err;
  EXPECT_TRUE(rows[1].starts_with("4,")) << rows[1];
  EXPECT_TRUE(rows[3].starts_with("7,abc,1,")) << rows[3];
  EXPECT_TRUE(run.err.starts_with(good + " line 7: INPUT ERROR")) << run.err;

  const std::string bad = WriteFile("no_header.csv", "\n\n110,80\n");
  const CliRun refused = RunWith(With(kControlSample, {"--cases", bad}));
  EXPECT_EQ(refused.status, kExitRejected);
  EXPECT_EQ(refused.err, bad + ": line 3: the header must be case_x,case_y or id,case_x,case_y\n");
}

TEST_F(CliTest, CaseFileBytesThatAreNotTextAreShownEscaped) {
  // The control bytes and the lone 0xFF are shown as \x escapes, the final two-byte sequence
  // passes through unchanged, and no raw escape byte reaches the error stream.
  const std::string path = WriteFile("binary.csv", "case_x,case_y\n\x01\x1B[31m\xFF\xC3\xA9,80\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", path}));
  EXPECT_EQ(run.status, kExitRejected);
  EXPECT_NE(run.err.find(":  \\x01\\x1B[31m\\xFF\xC3\xA9  )"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\x1B'), std::string::npos);
}

TEST_F(CliTest, CaseFilesThatCannotBeReadSayWhyWithStatusTwo) {
  struct Row {
    std::string path;
    std::string reason;
  };
  // A folder and a missing path each give their own reason, with the usage status rather than the
  // rejection one.
  const Row rows[] = {
      {::testing::TempDir(), "it is a folder"},
      {::testing::TempDir() + "missing.csv", "there is no such file"},
  };
  for (const Row& row : rows) {
    const CliRun run = RunWith(With(kControlSample, {"--cases", row.path}));
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, "quenlock-cli: cannot read '" + row.path + "': " + row.reason + "\n");
  }
}

TEST_F(CliTest, NoArgumentsShowTheUsageWhichExplainsNumbers) {
  // With no arguments the usage text goes to the error stream and nothing to standard output.
  const CliRun run = RunWith({});
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, UsageText());
  EXPECT_NE(UsageText().find("Numbers are plain decimals"), std::string::npos);
  EXPECT_NE(UsageText().find("no exponent (1e3), no plus sign"), std::string::npos);
}

// Records what the stream holds at each flush; rows must reach it whole, one flush each.
class FlushRecorder : public std::stringbuf {
 public:
  // Each entry is the whole buffer at that flush, because str() returns everything written so far,
  // not just the new part.
  std::vector<std::string> atFlush;

 protected:
  // Called on each flush of the ostream; returning 0 reports success.
  int sync() override {
    atFlush.push_back(str());
    return 0;
  }
};

TEST_F(CliTest, CsvRowsAreWrittenWhole) {
  const std::string path = WriteFile("whole.csv", "case_x,case_y\n110,80\n100,90\n");
  FlushRecorder recorder;
  std::ostream out(&recorder);
  std::ostringstream err;
  ASSERT_EQ(RunCli(With(kControlSample, {"--cases", path, "--format", "csv"}), out, err),
            kExitSuccess);
  // Four flushes: after the header, after each of the two rows, and the run's final one.
  ASSERT_EQ(recorder.atFlush.size(), 4u) << "the header, each row and the run's last flush";
  for (std::size_t k = 0; k + 1 < recorder.atFlush.size(); ++k) {
    // Since snapshots are cumulative, snapshot k holds k + 1 lines, and each ends with a newline,
    // so no row is split across flushes.
    EXPECT_EQ(SplitLines(recorder.atFlush[k]).size(), k + 1);
    EXPECT_EQ(recorder.atFlush[k].back(), '\n');
  }
  // Nothing is written between the last row and the final flush, so the last two snapshots are
  // equal.
  EXPECT_EQ(recorder.atFlush.back(), recorder.atFlush[2]) << "the last flush only checks";
}

// Takes no byte, as a full disk or a closed pipe.
class RefusingBuffer : public std::streambuf {
 protected:
  // Returning eof makes every write fail and sets badbit on any ostream built on this buffer; with
  // no put area set, every character reaches here.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

// Output cut short is an error whatever the command, said once on the error stream; a batch
// stops reading its file when its output fails, so the rows it could not write are not analysed.
TEST_F(CliTest, AnOutputThatRefusesWritesFailsTheRun) {
  // All three rows are rejected, and in CSV even the header cannot be written.
  const std::string bad = WriteFile("refused.csv", "case_x,case_y\nx,80\nx,80\nx,80\n");
  const std::vector<std::string> commands[] = {
      With(kControlSample, {"--case-x", "110", "--case-y", "80"}),
      With(kControlSample, {"--case-x", "110", "--case-y", "80", "--format", "summary"}),
      With(kControlSample, {"--cases", bad, "--format", "csv"}),
      {"--help"},
      {"--version"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args.back());
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    // --help and --version, which normally succeed, also return the rejection status when standard
    // output refuses writes.
    EXPECT_EQ(RunCli(args, out, err), kExitRejected);
    EXPECT_EQ(err.str(), "quenlock-cli: cannot write to standard output\n");
  }
}

TEST_F(CliTest, ExecutableReturnsTheStatus) {
  // Runs the built executable through the shell with the error stream discarded; std::system
  // returns a wait status, which WIFEXITED and WEXITSTATUS decode.
  const std::string command = std::string(QUENLOCK_CLI_PATH) + " --bogus 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitUsage);
}

// Every row of a cases file can be matched to what comes out for it: CSV keeps a rejected row in
// its place with its message, a file without ids is named by line, and in a batch each report
// and summary sentence names its row.
TEST_F(CliTest, EveryInputRowCanBeMatchedToItsOutput) {
  const std::string noIds =
      WriteFile("match_lines.csv", "case_x,case_y\n110,80\n11O,70\n\n95,70\n");
  const CliRun csv = RunWith(With(kControlSample, {"--cases", noIds, "--format", "csv"}));
  EXPECT_EQ(csv.status, kExitRejected);
  auto lines = SplitLines(csv.out);
  ASSERT_EQ(lines.size(), 4u) << csv.out;
  EXPECT_TRUE(lines[0].starts_with("line,case_x,case_y,r,")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(",pct_upper,error")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("2,110,80,0.762")) << lines[1];
  EXPECT_TRUE(lines[1].ends_with(",")) << "no error";
  // Three echoed cells, sixteen empty result cells, then the message: 20 cells, as in the header.
  EXPECT_EQ(lines[2],
            "3,11O,70" + std::string(16, ',') +
                ",INPUT ERROR (  Case's score on the predictor (X) variable :  11O  ) Enter "
                "numeric data only.");
  EXPECT_TRUE(lines[3].starts_with("5,95,70,")) << lines[3];

  const std::string ids =
      WriteFile("match_ids.csv", "id,case_x,case_y\nA,110,80\nB\n,95,70\n=cmd,100,90\n");
  const CliRun idCsv = RunWith(With(kControlSample, {"--cases", ids, "--format", "csv"}));
  lines = SplitLines(idCsv.out);
  ASSERT_EQ(lines.size(), 5u) << idCsv.out;
  // The unreadable row echoes no cells, not even its id, and its message is quoted because it
  // holds a comma.
  EXPECT_EQ(lines[2], ",," + std::string(16, ',') + ",\"expected 3 fields, found 1\"");
  EXPECT_TRUE(lines[3].starts_with(",95,70,0.762")) << lines[3];
  // A leading "=" in an echoed cell gets an apostrophe in front, so a spreadsheet shows it as
  // text.
  EXPECT_TRUE(lines[4].starts_with("'=cmd,100,90,")) << "a spreadsheet does not run it";

  const CliRun reports = RunWith(With(kControlSample, {"--cases", ids}));
  const auto all = SplitLines(reports.out);
  // The unreadable row has no report heading; the row with an empty id falls back to its line
  // number.
  const std::vector<std::string> named = {"Case A (line 2)", "Case on line 4",
                                          "Case =cmd (line 5)"};
  std::vector<std::string> found;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (!all[k].starts_with("Case ")) continue;
    found.push_back(all[k]);
    // Each heading is either the first line of the output or follows the 36-hyphen separator.
    EXPECT_TRUE(k == 0 || all[k - 1] == std::string(36, '-')) << "each opens its report";
  }
  EXPECT_EQ(found, named);

  const CliRun summary = RunWith(With(kControlSample, {"--cases", noIds, "--format", "summary"}));
  lines = SplitLines(summary.out);
  ASSERT_EQ(lines.size(), 3u) << "a line for each row, the refused one too";
  EXPECT_TRUE(lines[0].starts_with("line 2: The case's obtained score")) << lines[0];
  // In a summary a refused row keeps its line with "refused:", and its message goes once to the
  // error stream.
  EXPECT_EQ(lines[1], "line 3: refused: case_x is not a number: 11O");
  EXPECT_TRUE(lines[2].starts_with("line 5: The case's obtained score")) << lines[2];
  EXPECT_EQ(summary.err, noIds + " line 3: case_x is not a number: 11O\n");
}

// Bytes from a file that would command a terminal are shown escaped wherever they are echoed.
TEST_F(CliTest, IdsReachTheTerminalAsText) {
  // The id's control bytes must reach the output in escaped notation in both report and summary.
  const std::string path = WriteFile("escape_ids.csv",
                                     "id,case_x,case_y\n\"\x1B[2J\xE2\x80\xAE"
                                     "A\",110,80\n");
  for (const char* format : {"report", "summary"}) {
    SCOPED_TRACE(format);
    const CliRun run = RunWith(With(kControlSample, {"--cases", path, "--format", format}));
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos);
    EXPECT_NE(run.out.find("\\x1B[2J\\u202EA"), std::string::npos) << run.out;
  }
}

// A huge bad entry is echoed in its first 80 characters, not whole.
TEST_F(CliTest, AHugeBadEntryIsEchoedCutShort) {
  // A one-million-character entry is echoed as its first 80 characters and "...", keeping the
  // whole error stream under 1000 bytes.
  const std::string path =
      WriteFile("huge_entry.csv", "case_x,case_y\n" + std::string(1'000'000, 'x') + ",80\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", path}));
  EXPECT_EQ(run.status, kExitRejected);
  EXPECT_NE(run.err.find(":  " + std::string(80, 'x') + "...  )"), std::string::npos);
  EXPECT_LT(run.err.size(), 1000u);
}

// The percentage is a t-based estimate and its limits normal-based, so at n = 4 the point can lie
// outside them; the report then says so in one line after the notes, and keeps its figures.
TEST_F(CliTest, APercentageOutsideItsLimitsIsPointedOut) {
  // When present, the note is two lines below the notes line; in the n = 4 row the point,
  // 0.177804%, lies above the upper limit of 0.1667%.
  const std::string note =
      " Note: the percentage below lies outside its 95% limits; the manual's section on accuracy "
      "explains why.";
  struct Row {
    std::vector<std::string> args;
    bool noted;
    const char* why;
  };
  const Row rows[] = {
      {{"--case-x", "110", "--case-y", "80"}, false, "the worked example"},
      {{"--n", "4", "--case-x", "100", "--case-y", "104"},
       true,
       "n = 4: 0.177804% against limits of 0.0000% and 0.1667%"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const CliRun run = RunWith(With(With(kControlSample, row.args), {"--notes", "first"}));
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    const auto lines = SplitLines(run.out);
    const auto notes = std::find(lines.begin(), lines.end(), " User's Notes: first");
    ASSERT_NE(notes, lines.end());
    EXPECT_EQ(*(notes + 2) == note, row.noted);
    if (!row.noted) continue;
    // The figures are still printed in full after the note.
    EXPECT_NE(run.out.find("more extreme than case = 0.177804%"), std::string::npos);
    EXPECT_NE(run.out.find("limits on the percentage = 0.0000% to 0.1667%"), std::string::npos);
  }
}

}  // namespace

namespace {

// --exact adds its line after the references to every report, a last column to CSV rows and
// "probabilities": "exact" to JSON, and rejects what the default mode rejects.
TEST_F(CliTest, ExactModeSaysSoInEveryFormat) {
  // Exact mode adds exactly one report line, at index 10, and leaves the line count otherwise
  // unchanged.
  const std::vector<std::string> worked =
      With(kControlSample, {"--case-x", "110", "--case-y", "80"});
  std::vector<std::string> exactArgs = worked;
  exactArgs.push_back("--exact");
  const CliRun byDefault = RunWith(worked);
  const CliRun exact = RunWith(exactArgs);
  ASSERT_EQ(exact.status, kExitSuccess) << exact.err;
  std::vector<std::string> lines = SplitLines(exact.out);
  ASSERT_EQ(lines.size(), SplitLines(byDefault.out).size() + 1);
  EXPECT_EQ(lines[10],
            " Probabilities computed exactly: every digit printed below is correctly rounded.");

  const std::string path = WriteFile("exact_cases.csv", "case_x,case_y\n110,80\n");
  const CliRun csv = RunWith(With(kControlSample, {"--cases", path, "--format", "csv", "--exact"}));
  ASSERT_EQ(csv.status, kExitSuccess) << csv.err;
  lines = SplitLines(csv.out);
  ASSERT_EQ(lines.size(), 2u);
  // CSV inserts the probabilities column just before error, and a clean row ends with "exact" and
  // an empty error.
  EXPECT_TRUE(lines[0].ends_with(",pct_upper,probabilities,error")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(",exact,")) << lines[1];

  const CliRun json =
      RunWith(With(kControlSample, {"--cases", path, "--format", "json", "--exact"}));
  EXPECT_NE(json.out.find("\"probabilities\":\"exact\""), std::string::npos) << json.out;
  // JSON names the mode either way, "default" without --exact.
  const CliRun defaultJson = RunWith(With(kControlSample, {"--cases", path, "--format", "json"}));
  EXPECT_NE(defaultJson.out.find("\"probabilities\":\"default\""), std::string::npos);

  // The two runs' error streams are compared rather than fixed text, so exact mode must reject
  // this case with the same message the default gives.
  const std::vector<std::string> tooFar =
      With(kControlSample, {"--case-x", "110", "--case-y", "1e7"});
  std::vector<std::string> tooFarExact = tooFar;
  tooFarExact.push_back("--exact");
  const CliRun rejected = RunWith(tooFarExact);
  EXPECT_EQ(rejected.status, kExitRejected);
  EXPECT_EQ(rejected.err, RunWith(tooFar).err);
}

}  // namespace
