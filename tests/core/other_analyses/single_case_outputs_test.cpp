// The outputs of a single-case analysis: the report's layout, the summary sentences and the JSON
// line. The figures in them are those exact_limits_test.cpp checks against 50 digits.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "analysis/report.h"
#include "other_analyses/single_case_csv.h"
#include "other_analyses/single_case_json.h"
#include "other_analyses/single_case_run.h"
#include "other_analyses/single_case_summary.h"

namespace {

using Lines = std::vector<std::string>;

// Fixes the C locale before each test, so that numbers are printed and read with a point as the
// decimal separator, as every expected string and the strtold read-back below assume.
class SingleCaseOutputs : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

// The published example of one score: 4 against a mean of 12.78, SD 3.45, n = 16.
const FieldTexts kScoreTexts = {"12.78", "3.45", "", "", "", "", "", "16", "4", "", ""};
// The worksheet's example with r given in place of the paired t.
const FieldTexts kPairTexts = {"", "", "100", "15", "90", "12", "0.762", "40", "", "110", "80"};

// Runs one case the way the program does, from typed field texts rather than numbers. The report
// option is engaged so the outcome carries the report lines the layout tests compare. The limits
// and tail default to the report's usual two-sided limits and lower tail.
SingleCaseOutcome Analyse(SingleCaseAnalysis analysis, const FieldTexts& texts,
                          LimitsChoice limits = LimitsChoice::TwoSided, Tail tail = Tail::Lower) {
  SingleCaseRequest request;
  request.analysis = analysis;
  request.texts = texts;
  request.limits = limits;
  request.tail = tail;
  request.report.emplace();
  return RunSingleCase(request, {});
}

// Shows the first line that differs, not two walls of text.
void ExpectSameLines(const Lines& actual, const Lines& expected) {
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << "line " << i;
  }
  EXPECT_EQ(actual.size(), expected.size());
}

// The expected figures follow from the inputs. With n = 16 there are 15 df. t = (4 − 12.78) /
// (3.45 · √(17/16)) = −8.78 / 3.556 = −2.4689. Z-CC = −8.78 / 3.45 = −2.545.
TEST_F(SingleCaseOutputs, TheReportOfOneScore) {
  const Lines expected = {
      "",
      "Quenlock: Compares a case's score with a control sample's mean and SD",
      "",
      " THIS ANALYSIS FOLLOWS THE METHOD BELOW:",
      " Method: a case's score compared with the mean and SD of a control sample, the sample's",
      " statistics treated as estimates rather than population values: a t test on n - 1 df, and",
      " point and interval estimates of the effect size (Z-CC) and of the percentage of the "
      "control",
      " population with a score beyond the case's.",
      " Probabilities computed exactly: every digit printed below is correctly rounded.",
      "",
      "",
      " INPUTS:",
      " Mean of the control sample =                                           12.780",
      " Standard deviation of the control sample =                              3.450",
      " Sample size =                                                              16",
      "",
      " Case's score =                                                          4.000",
      "",
      " OUTPUTS:",
      " Effect size (Z-CC) for the case's difference from the control mean (plus 95% CI): ",
      " Effect size (Z-CC) = -2.545 (95% CI = -3.561  to  -1.509)",
      "",
      " Significance test (t) on the difference between the case's score and the control mean:",
      " t value on  15 df =      -2.4689",
      " One-tailed probability =  0.0130 (lower tail)",
      " Two-tailed probability =  0.0261",
      "",
      " Estimated percentage of the control population obtaining a lower score than the case = "
      "1.302636%",
      " 95% confidence limits on the percentage = 0.0185% to 6.5621% ",
      "",
  };
  ExpectSameLines(Analyse(SingleCaseAnalysis::Score, kScoreTexts).report, expected);
}

// With r given the report is the worksheet's, r standing among the inputs where the paired t
// stood, the method saying so, and no estimated r among the outputs.
TEST_F(SingleCaseOutputs, TheRegressionWithRIsTheWorksheetsReport) {
  // Builds the expected report from the paired-t version of the same case and then edits it where
  // the two should differ. Only the method text, the correlation input line and the
  // estimated-correlation output line change.
  const SingleCaseOutcome given = Analyse(SingleCaseAnalysis::Regression, kPairTexts);
  ASSERT_TRUE(given.results && given.results->regression);
  ReportRequest fromT;
  fromT.inputs = RegressionInputs(*given.inputs);
  // 6.5 is the paired t that gives the worksheet's r. (15² + 12² − 40 · 10² / 6.5²) / (2 · 15 ·
  // 12) = 274.3 / 360 ≈ 0.762, so every other line of both reports should match.
  fromT.inputs.t = 6.5L;
  fromT.results = *given.results->regression;
  fromT.results.signedT = 6.5L;
  Lines expected = ComposeReport(fromT).lines;
  // The report built from t carries one extra line, the estimated correlation, which the report
  // with r given leaves out.
  ASSERT_EQ(expected.size(), given.report.size() + 1);
  expected[5] =
      " sample's summary statistics alone (means, SDs and the correlation between X and Y), "
      "applied";
  expected[6] =
      " to one case to test the discrepancy between the case's obtained and predicted scores on Y.";
  expected[18] = " Correlation between X and Y in the control sample =                     0.7620";
  expected.erase(expected.begin() + 26);  // " Estimated correlation between X and Y = ..."
  ExpectSameLines(given.report, expected);
}

// Each row pairs an analysis, its limits and its tail with the exact plain sentence. Negative
// figures use the Unicode minus sign (U+2212), not a hyphen.
TEST_F(SingleCaseOutputs, SummarySentences) {
  struct Row {
    SingleCaseAnalysis analysis;
    FieldTexts texts;
    LimitsChoice limits;
    Tail tail;
    const char* sentence;
  };
  // The worked numbers behind the rows are as follows. Asking for the upper tail turns p = .013
  // into .987 and 1.30% into 98.70%. In the difference row, (110 − 80) − (100 − 90) = 20 above the
  // mean difference. In the standardized row, the case's z scores are (110 − 100)/15 = 0.67 and
  // (80 − 90)/12 = −0.83.
  const Row rows[] = {
      {SingleCaseAnalysis::Score, kScoreTexts, LimitsChoice::TwoSided, Tail::Lower,
       "The case's score (4.00) was 8.78 below the control mean (12.78, SD = 3.45, n = 16), "
       "t(15) = \u22122.47, p = .013 one-tailed for a lower score (two-tailed p = .026). Z-CC = "
       "\u22122.54, 95% CI [\u22123.56, \u22121.51]. The estimated percentage of the control "
       "population with a lower score is 1.30%, 95% CI [0.02%, 6.56%]."},
      {SingleCaseAnalysis::Score, kScoreTexts, LimitsChoice::OneSidedLower, Tail::Upper,
       "The case's score (4.00) was 8.78 below the control mean (12.78, SD = 3.45, n = 16), "
       "t(15) = \u22122.47, p = .987 one-tailed for a higher score (two-tailed p = .026). Z-CC "
       "= \u22122.54, one-sided 95% lower limit \u22123.38. The estimated percentage of the "
       "control population with a higher score is 98.70%, one-sided 95% lower limit 95.16%."},
      {SingleCaseAnalysis::Difference, kPairTexts, LimitsChoice::TwoSided, Tail::Lower,
       "The case's score on X (110.00) minus its score on Y (80.00) was 20.00 above the "
       "controls' mean difference (10.00), t(39) = 2.03, p = .025 one-tailed (two-tailed p = "
       ".049). Z-D = 2.06, 95% CI [1.50, 2.60]. The estimated percentage of the control "
       "population with a more extreme difference is 2.46%, 95% CI [0.46%, 6.67%]."},
      {SingleCaseAnalysis::StandardizedDifference, kPairTexts, LimitsChoice::TwoSided, Tail::Lower,
       "The case's standardized scores on X (z = 0.67) and Y (z = \u22120.83) differed by 1.50, "
       "t(39) = 2.10, p = .021 one-tailed (two-tailed p = .043). Z-DCC = 2.17 (a point "
       "estimate). The estimated percentage of the control population with a more extreme "
       "standardized difference is 2.13%."},
  };
  for (const Row& row : rows) {
    // Attaches the expected sentence to any failure inside the loop, so a failure shows which row
    // it came from.
    SCOPED_TRACE(row.sentence);
    const SingleCaseOutcome outcome = Analyse(row.analysis, row.texts, row.limits, row.tail);
    ASSERT_TRUE(outcome.results);
    const SummarySentence sentence = SummarizeSingleCase(
        {row.analysis, *outcome.inputs, *outcome.results, row.limits, row.tail, {}});
    EXPECT_EQ(sentence.plain, row.sentence);
  }
  const SingleCaseOutcome standardized =
      Analyse(SingleCaseAnalysis::StandardizedDifference, kPairTexts);
  // The last field names the variables X and Y. The HTML form must escape them, so & becomes &amp;
  // and <b> becomes &lt;b&gt;. It also italicises z, while the plain form keeps the names as
  // given.
  const std::string html = SummarizeSingleCase({SingleCaseAnalysis::StandardizedDifference,
                                                *standardized.inputs,
                                                *standardized.results,
                                                LimitsChoice::TwoSided,
                                                Tail::Lower,
                                                {"Naming & <b>", "Copying"}})
                               .html;
  EXPECT_TRUE(
      html.starts_with("The case's standardized scores on Naming &amp; &lt;b&gt; (<i>z</i> "
                       "= 0.67) and Copying (<i>z</i> = \u22120.83)"))
      << html;
}

// Fields that do not apply to the analysis or the limits are null, as is everything a rejected
// case did not reach.
TEST_F(SingleCaseOutputs, JsonLines) {
  using json = nlohmann::json;
  const SingleCaseOutcome standardized =
      Analyse(SingleCaseAnalysis::StandardizedDifference, kPairTexts);
  SingleCaseRecord record;
  record.analysis = SingleCaseAnalysis::StandardizedDifference;
  record.typed = kPairTexts;
  record.read = standardized.inputs;
  record.results = standardized.results;
  const json line = json::parse(SingleCaseJsonLine(record));
  EXPECT_EQ(line["analysis"], "standardized-difference");
  // The standardized difference's line reports no tail.
  EXPECT_TRUE(line["tail"].is_null());
  EXPECT_EQ(line["df"], 39);
  EXPECT_EQ(line["effect_size"].get<double>(),
            static_cast<double>(standardized.results->effectSize));
  // Z-DCC is a point estimate, and its percentage has no limits either, so all four limit fields
  // are null.
  for (const char* key : {"effect_size_lower", "effect_size_upper", "pct_lower", "pct_upper"})
    EXPECT_TRUE(line[key].is_null()) << key;
  // "typed" keeps the field texts as entered, as strings. "read" keeps the parsed values, as
  // numbers.
  EXPECT_EQ(line["inputs"]["typed"]["r"], "0.762");
  EXPECT_EQ(line["inputs"]["read"]["n"], 40);
  // The mean of a single score is empty in kPairTexts and is not an input to this analysis, so it
  // is absent from "typed" rather than null.
  EXPECT_FALSE(line["inputs"]["typed"].contains("mean"));

  SingleCaseRecord upperOnly;
  const SingleCaseOutcome score =
      Analyse(SingleCaseAnalysis::Score, kScoreTexts, LimitsChoice::OneSidedUpper, Tail::Upper);
  upperOnly.limits = LimitsChoice::OneSidedUpper;
  upperOnly.tail = Tail::Upper;
  upperOnly.typed = kScoreTexts;
  upperOnly.read = score.inputs;
  upperOnly.results = score.results;
  const json one = json::parse(SingleCaseJsonLine(upperOnly));
  EXPECT_EQ(one["tail"], "upper");
  EXPECT_EQ(one["limits"], "upper");
  EXPECT_TRUE(one["effect_size_lower"].is_null());
  EXPECT_TRUE(one["pct_lower"].is_null());
  EXPECT_EQ(one["pct_upper"].get<double>(), static_cast<double>(score.results->pctUpper->value));

  // The rejected record has no read inputs and no results, only its id, line, typed texts and the
  // error message.
  SingleCaseRecord rejected;
  rejected.id = "p7";
  rejected.line = 3;
  rejected.typed = kScoreTexts;
  rejected.error = "INPUT ERROR";
  const json refused = json::parse(SingleCaseJsonLine(rejected));
  EXPECT_EQ(refused["id"], "p7");
  EXPECT_EQ(refused["line"], 3);
  EXPECT_TRUE(refused["t"].is_null() && refused["pct"].is_null() &&
              refused["inputs"]["read"].is_null());
  EXPECT_EQ(refused["error"], "INPUT ERROR");
  std::vector<std::string> keys;
  // ordered_json keeps keys in the order they were written. Plain json sorts them alphabetically,
  // so only this parse can check the documented order.
  const auto ordered = nlohmann::ordered_json::parse(SingleCaseJsonLine(rejected));
  for (const auto& item : ordered.items()) keys.push_back(item.key());
  const std::vector<std::string> documented = {"id",
                                               "line",
                                               "analysis",
                                               "limits",
                                               "tail",
                                               "t",
                                               "df",
                                               "p_one_tailed",
                                               "p_two_tailed",
                                               "effect_size",
                                               "effect_size_lower",
                                               "effect_size_upper",
                                               "pct",
                                               "pct_lower",
                                               "pct_upper",
                                               "inputs",
                                               "warnings",
                                               "error"};
  EXPECT_EQ(keys, documented);
}

// Every input row has its output row: a rejected case keeps its place, its entries and its
// message, with the result cells empty.
TEST_F(SingleCaseOutputs, CsvRows) {
  // Without ids the first column is the input line number. The Score header carries a tail column,
  // which the Difference header does not.
  EXPECT_EQ(SingleCaseCsvHeader(SingleCaseAnalysis::Score, false),
            "line,mean,sd,n,case,tail,t,df,p_one_tailed,p_two_tailed,effect_size,"
            "effect_size_lower,effect_size_upper,pct,pct_lower,pct_upper,error");
  EXPECT_EQ(SingleCaseCsvHeader(SingleCaseAnalysis::Difference, true),
            "id,mean_x,sd_x,mean_y,sd_y,r,n,case_x,case_y,t,df,p_one_tailed,p_two_tailed,"
            "effect_size,effect_size_lower,effect_size_upper,pct,pct_lower,pct_upper,error");

  const SingleCaseOutcome standardized =
      Analyse(SingleCaseAnalysis::StandardizedDifference, kPairTexts);
  SingleCaseRecord record;
  record.id = "a, b";
  record.analysis = SingleCaseAnalysis::StandardizedDifference;
  record.typed = kPairTexts;
  // Padding around a typed entry is not written, so the cell reads 110.
  TextOf(*record.typed, CaseField::CaseX) = " 110 ";
  record.results = standardized.results;
  const std::string row = SingleCaseCsvRow(record, true);
  EXPECT_TRUE(row.starts_with("\"a, b\",100,15,90,12,0.762,40,110,80,")) << row;
  // The figures with the digits their error bounds leave certain, at least 15 here: correctly
  // rounded, they read back to within the bound and half a unit of their last digit of the
  // results. Z-DCC has no limits, nor has the standardized difference's percentage.
  std::vector<std::string> cells;
  // The result cells begin after the case's Y entry, "80,". They are t, df, the two p values, the
  // effect size, its two limits, the percentage, its two limits and the error, which makes 11.
  std::size_t start = row.find("80,") + 3;
  for (std::size_t comma; (comma = row.find(',', start)) != std::string::npos; start = comma + 1)
    cells.push_back(row.substr(start, comma - start));
  cells.push_back(row.substr(start));
  ASSERT_EQ(cells.size(), 11u);
  // A cell passes if it reads back to within the result's error bound plus half a unit in the 15th
  // significant digit, and has at least 15 digits and a point. For a value near 2.10 that unit
  // allowance is about 1e-14.
  const auto holds = [](const std::string& cell, const BoundedValue& result) {
    constexpr std::size_t kFewestCharacters = 15 + 1;  // the digits and the point
    constexpr long double kHalfUnitOfFifteenDigits = 5e-15L;
    return std::fabs(std::strtold(cell.c_str(), nullptr) - result.value) <=
               result.error + kHalfUnitOfFifteenDigits * std::fabs(result.value) &&
           cell.size() >= kFewestCharacters;
  };
  const SingleCaseResults& results = *standardized.results;
  EXPECT_TRUE(holds(cells[0], {results.t, results.errors.t})) << cells[0];
  EXPECT_EQ(cells[1], "39");
  EXPECT_TRUE(holds(cells[7], results.pct)) << cells[7];
  // Cells 5, 6, 8 and 9 are the limits the standardized difference lacks. Cell 10 is the error,
  // empty for a case that was analysed.
  for (const std::size_t empty : {5u, 6u, 8u, 9u, 10u}) EXPECT_EQ(cells[empty], "") << empty;

  SingleCaseRecord rejected;
  rejected.line = 4;
  rejected.typed = kScoreTexts;
  // An SD of 0 is rejected. The row keeps the typed "0", and the tail column still shows lower.
  TextOf(*rejected.typed, CaseField::Sd) = "0";
  // Each run of newlines in the message becomes one space, so "\n\n" does not leave two spaces in
  // the cell.
  rejected.error = "INPUT ERROR\n(  SD:  0.000  )\n\nStandard deviations must be positive.";
  EXPECT_EQ(SingleCaseCsvRow(rejected, false),
            "4,12.78,0,16,4,lower,,,,,,,,,,,INPUT ERROR (  SD:  0.000  ) Standard deviations must "
            "be positive.");

  // What a file gives reaches the cells escaped, as the report shows it.
  SingleCaseRecord unprintable;
  // Control bytes and bytes above 0x7E are written as \x with two upper-case hex digits. The
  // trailing carriage return in the error is dropped from the cell rather than escaped.
  unprintable.id = "\x1b[2Jx\xff";
  unprintable.analysis = SingleCaseAnalysis::Score;
  unprintable.typed = kScoreTexts;
  TextOf(*unprintable.typed, CaseField::Case) = "4\x07";
  unprintable.error = "Enter numeric data only: 4\x07\r";
  EXPECT_EQ(SingleCaseCsvRow(unprintable, true),
            "\\x1B[2Jx\\xFF,12.78,3.45,16,4\\x07,lower,,,,,,,,,,,Enter numeric data only: 4\\x07");
}

}  // namespace
