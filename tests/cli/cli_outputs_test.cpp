// The summary sentence and the JSON objects on the command line.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/cli_harness.h"

namespace {

class CliOutputsTest : public ::testing::Test {
 protected:
  // Every test starts in the C locale so that numbers print with a point, whatever locale the
  // runner had.
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

// With kControlSample this is the worked example: X 110 and Y 80 against a sample given by t
// rather than r.
const std::vector<std::string> kWorkedCase = {"--case-x", "110", "--case-y", "80"};

TEST_F(CliOutputsTest, SummaryFollowsTheReportOrStandsAlone) {
  // The same case three ways: the report alone, the report with --summary, and the summary alone.
  const CliRun report = RunWith(With(kControlSample, kWorkedCase));
  const CliRun both = RunWith(With(With(kControlSample, kWorkedCase), {"--summary"}));
  const CliRun alone = RunWith(With(With(kControlSample, kWorkedCase), {"--format", "summary"}));
  for (const CliRun* run : {&report, &both, &alone}) ASSERT_EQ(run->status, kExitSuccess);
  ASSERT_EQ(SplitLines(alone.out).size(), 1u) << alone.out;
  // The sentence is the worked example, figure for figure.
  EXPECT_TRUE(alone.out.starts_with("The case's obtained score on Y (80.00) was 16.10 below"));
  EXPECT_NE(alone.out.find("95% CI [0.43%, 7.38%].\n"), std::string::npos) << alone.out;
  // With --summary the sentence follows the whole report after one empty line, so both is the
  // report, the sentence, then an extra newline.
  EXPECT_EQ(both.out, report.out + alone.out + "\n") << "an empty line keeps reports apart";
}

TEST_F(CliOutputsTest, SummaryOfCasesLeadsWithEachRowsId) {
  // The first id is quoted because it holds a comma; bad's case_x is not a number; B's Y of 112
  // lies above the prediction.
  const std::string path = WriteFile(
      "summary_cases.csv", "id,case_x,case_y\n\"Smith, J.\",110,80\nbad,x,80\nB,110,112\n");
  const CliRun run = RunWith(With(kControlSample, {"--cases", path, "--format", "summary"}));
  // One refused row sets the status, though the other rows are still summed up.
  EXPECT_EQ(run.status, kExitRejected) << "the bad row still counts";
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_TRUE(lines[0].starts_with("Smith, J.: The case's obtained score on Y (80.00)"));
  EXPECT_EQ(lines[1], "bad: refused: case_x is not a number: x");
  EXPECT_TRUE(lines[2].starts_with("B: The case's obtained score on Y (112.00) was 15.90 above"));
}

// An id's control characters and bytes that are not UTF-8 reach no output raw: the CSV shows
// them escaped as the summary does, and so does the CSV of a rejected row's scores.
TEST_F(CliOutputsTest, IdsThatAreNotTextAreShownEscapedInEveryFormat) {
  // Ids with an escape sequence, an embedded NUL and a 0xFF byte, then a row whose case_x holds an
  // escape. The NUL is appended as a char because a string literal converted to std::string would
  // stop at it.
  const std::string path = WriteFile("control_ids.csv", std::string("id,case_x,case_y\n"
                                                                    "\x1b[31mred,110,80\n"
                                                                    "nul") +
                                                            '\0' +
                                                            "byte,110,80\n"
                                                            "bad\xff,110,80\n"
                                                            "ok,1\x1b,80\n");
  // As the summary and the CSV show each id.
  const std::string shown[] = {"\\x1B[31mred", "nul\\x00byte", "bad\\xFF"};
  const auto summary =
      SplitLines(RunWith(With(kControlSample, {"--cases", path, "--format", "summary"})).out);
  const CliRun csv = RunWith(With(kControlSample, {"--cases", path, "--format", "csv"}));
  const auto csvLines = SplitLines(csv.out);
  // One summary line per row; the CSV adds a header line.
  ASSERT_EQ(summary.size(), std::size(shown) + 1);
  ASSERT_EQ(csvLines.size(), std::size(shown) + 2);
  for (std::size_t k = 0; k < std::size(shown); ++k) {
    SCOPED_TRACE(shown[k]);
    EXPECT_TRUE(summary[k].starts_with(shown[k] + ": The case's")) << summary[k];
    EXPECT_TRUE(csvLines[k + 1].starts_with(shown[k] + ",110,80,0.762")) << csvLines[k + 1];
  }
  EXPECT_TRUE(csvLines.back().starts_with("ok,1\\x1B,80,")) << csvLines.back();
  EXPECT_EQ(summary.back(), "ok: refused: case_x is not a number: 1\\x1B");
  // Outside line ends, the CSV holds only printable ASCII.
  for (const char c : csv.out) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte < 0x7F)) << "raw byte " << int(byte);
  }
}

TEST_F(CliOutputsTest, SummaryNamesWhatALibrarySamplesScoresMeasure) {
  const std::string library = ::testing::TempDir() + "cli-outputs-labels.sqlite";
  // Start from no library; an error from remove when the file is missing is ignored.
  std::remove(library.c_str());
  const CliRun saved =
      RunWith(With(kControlSample, {"--samples-db", library, "--save-sample", "Norms", "--label-x",
                                    "Vocabulary", "--label-y", "Reading"}));
  ASSERT_EQ(saved.status, kExitSuccess) << saved.err;
  // No control-sample options here: the values come from the library by name.
  const CliRun run = RunWith(
      With(kWorkedCase, {"--samples-db", library, "--sample", "Norms", "--format", "summary"}));
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  // The saved labels stand in for X and Y in the sentence.
  EXPECT_TRUE(
      run.out.starts_with("The case's obtained score on Reading (80.00) was 16.10 below "
                          "the score predicted from Vocabulary (96.10)"))
      << run.out;
}

TEST_F(CliOutputsTest, SummaryGoesWithTheReportOnly) {
  for (const char* format : {"csv", "json"}) {
    // x.csv never has to exist: the run is expected to stop at the usage error.
    const CliRun run =
        RunWith(With(kControlSample, {"--cases", "x.csv", "--format", format, "--summary"}));
    EXPECT_EQ(run.status, kExitUsage) << format;
    EXPECT_TRUE(run.err.starts_with("quenlock-cli: --summary goes with the report")) << run.err;
  }
}

using nlohmann::json;

// One object per output line; json::parse throws on a malformed line, which fails the test.
std::vector<json> ParsedLines(const std::string& text) {
  std::vector<json> objects;
  for (const std::string& line : SplitLines(text)) objects.push_back(json::parse(line));
  return objects;
}

TEST_F(CliOutputsTest, JsonGivesTheEntriesAsTypedAndReadAndEveryResult) {
  const CliRun run =
      RunWith(With(kControlSample, {"--case-x", " 110", "--case-y", "8 0", "--format", "json"}));
  ASSERT_EQ(run.status, kExitSuccess) << run.err;
  const auto objects = ParsedLines(run.out);
  ASSERT_EQ(objects.size(), 1u) << run.out;
  const json& object = objects[0];
  // A case given as options has no id or line, so both are null.
  EXPECT_EQ(object["id"], nullptr);
  EXPECT_EQ(object["line"], nullptr);
  EXPECT_EQ(object["limits"], "two-sided");
  EXPECT_EQ(object["warnings"], json::array());
  EXPECT_EQ(object["error"], nullptr);
  EXPECT_EQ(object["inputs"]["typed"]["sd_y"], "12");
  EXPECT_EQ(object["inputs"]["typed"]["case_y"], "8 0") << "as typed, spaces and all";
  EXPECT_EQ(object["inputs"]["read"]["case_y"], 80.0);
  EXPECT_EQ(object["inputs"]["read"]["n"], 40);
  // Here mX − mY = 10 and t = 6.5, so r = (225 + 144 − 40·100/42.25)/360 ≈ 0.762.
  const json& results = object["results"];
  // Full precision: r from its closed form, (sX² + sY² − n (mX − mY)² / t²) / (2 sX sY), to the
  // few ulps that separate double from extended arithmetic.
  EXPECT_NEAR(results["r"].get<double>(), (225.0 + 144.0 - 40 * 100 / 42.25) / 360, 1e-15);
  // The published worked example, to half a unit of its last digit.
  EXPECT_EQ(results["df"], 38);
  EXPECT_EQ(results["paired_t"], 6.5);
  EXPECT_NEAR(results["t"].get<double>(), -2.0084, 0.5e-4);
  EXPECT_NEAR(results["p_one_tailed"].get<double>(), 0.0259, 0.5e-4);
  EXPECT_NEAR(results["pct"].get<double>(), 2.587156, 0.5e-6);
  EXPECT_NEAR(results["zop_lower"].get<double>(), -2.63, 0.005);
  EXPECT_NEAR(results["pct_upper"].get<double>(), 7.38, 0.005);
  // The remaining results are checked only for being numbers.
  for (const char* key : {"intercept", "slope", "se_est", "predicted", "discrepancy",
                          "p_two_tailed", "zop", "zop_upper", "pct_lower"}) {
    EXPECT_TRUE(results[key].is_number()) << key;
  }
}

TEST_F(CliOutputsTest, JsonLinesGiveEveryRowOfTheCasesFile) {
  // A reads; B's case_x is not a number, so it is typed but not read; C is short a field, so
  // nothing of it is read, its id included; D lies above the prediction.
  const std::string path =
      WriteFile("json_cases.csv", "id,case_x,case_y\nA,110,80\nB,abc,80\nC,110\nD,110,112\n");
  const CliRun run =
      RunWith(With(kControlSample, {"--cases", path, "--format", "json", "--limits", "upper"}));
  // A refused row sets the status, yet every row still gives an object.
  EXPECT_EQ(run.status, kExitRejected);
  const auto objects = ParsedLines(run.out);
  ASSERT_EQ(objects.size(), 4u) << run.out;
  struct Row {
    const char* id;
    int line;
    bool typed, read, results;
    const char* errorStart;
  };
  const Row rows[] = {
      {"A", 2, true, true, true, nullptr},
      {"B", 3, true, false, false, "INPUT ERROR\n"},
      {"", 4, false, false, false, "expected 3 fields, found 2"},
      {"D", 5, true, true, true, nullptr},
  };
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const json& object = objects[i];
    const Row& row = rows[i];
    SCOPED_TRACE(object.dump());
    // An empty id in the table means a null id is expected.
    EXPECT_EQ(object["id"], *row.id ? json(row.id) : json(nullptr));
    EXPECT_EQ(object["line"], row.line);
    EXPECT_EQ(object["limits"], "upper");
    EXPECT_EQ(object["inputs"].is_object(), row.typed);
    // read is looked at only when the row has inputs at all.
    if (row.typed) {
      EXPECT_EQ(object["inputs"]["read"].is_object(), row.read);
    }
    EXPECT_EQ(object["results"].is_object(), row.results);
    if (row.errorStart) {
      EXPECT_TRUE(object["error"].get<std::string>().starts_with(row.errorStart));
    } else {
      EXPECT_EQ(object["error"], nullptr);
    }
  }
  // One-sided upper limits: the lower ones are not reported.
  EXPECT_EQ(objects[0]["results"]["zop_lower"], nullptr);
  EXPECT_EQ(objects[0]["results"]["pct_lower"], nullptr);
  // The one-sided upper limit, 6.18, falls below the two-sided 7.38 of the same case.
  EXPECT_NEAR(objects[0]["results"]["pct_upper"].get<double>(), 6.18, 0.005);
  // D's Y of 112, above its prediction, makes the discrepancy positive.
  EXPECT_GT(objects[3]["results"]["discrepancy"].get<double>(), 0);
}

TEST_F(CliOutputsTest, JsonOfARejectedCaseSaysWhy) {
  // With equal means the closed form gives r = (225 + 144 − 0)/360 ≈ 1.025, which no correlation
  // can be, so the t is refused as impossible.
  const CliRun run =
      RunWith({"--mean-x", "100", "--sd-x", "15", "--mean-y", "100", "--sd-y", "12", "--t", "2",
               "--n", "40", "--case-x", "1", "--case-y", "1", "--format", "json"});
  EXPECT_EQ(run.status, kExitRejected);
  EXPECT_FALSE(run.err.empty()) << "the terminal is told too";
  const auto objects = ParsedLines(run.out);
  ASSERT_EQ(objects.size(), 1u);
  // The read inputs are still reported, though results is null.
  EXPECT_EQ(objects[0]["inputs"]["read"]["mean_y"], 100.0);
  EXPECT_EQ(objects[0]["results"], nullptr);
  EXPECT_TRUE(
      objects[0]["error"].get<std::string>().starts_with("The t value entered is impossible"));
}

}  // namespace
