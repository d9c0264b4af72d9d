/*
 * Holds the worked example's expected report and the helpers that compare against it.
 * kWorkedExampleTwoSidedReport is the full two-sided report. WorkedExampleReport derives each
 * one-sided version by copying it and replacing the three lines named by the index constants.
 * Those indices must move with any line added to or removed from the report above them.
 * InsertedBefore splices extra lines in at an anchor, and ExpectSameLines compares line by line so
 * that a failure names the first line that differs.
 */
#pragma once
// The worked example's report for each choice of limits, line by line, as the results viewer
// shows it. The limits agree with the published "near" values: Z-OP -2.63 to -1.45, percentage
// 0.43 to 7.38; one-sided -2.53 and 0.57, or -1.54 and 6.18.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/case_analysis.h"

using Lines = std::vector<std::string>;

// The worked example's report with two-sided limits, as the results viewer shows it first.
inline const Lines kWorkedExampleTwoSidedReport = {
    "",
    "Quenlock.exe: Builds a regression equation from summary data and applies it to a case's "
    "scores",
    "",
    " THIS PROGRAM IMPLEMENTS METHODS DEVELOPED IN THE FOLLOWING PAPERS:",
    " Method: a regression equation of a criterion (Y) on a predictor (X) built from a control",
    " sample's summary statistics alone (means, SDs and a paired-samples t), applied to one case "
    "to",
    " test the discrepancy between the case's obtained and predicted scores on Y.",
    "",
    " Method: point and interval estimates of the effect size (Z-OP) of that discrepancy and of "
    "the",
    " percentage of the control population expected to show a discrepancy more extreme than the "
    "case.",
    "",
    "",
    " INPUTS:",
    " Mean for predictor variable (X) in sample used to build the equation = 100.000",
    " Standard deviation for predictor variable (X) in sample =               15.000",
    " Mean for the criterion variable (Y) in sample =                         90.000",
    " Standard deviation for the criterion variable (Y) in sample =           12.000",
    " t value from a paired samples t-test comparing the X and Y means =       6.500",
    " Sample size =                                                           40",
    "",
    " Case's score on the predictor (X) variable =                           110.000",
    " Case's OBTAINED score on Y =                                            80.000",
    "",
    "",
    " OUTPUTS:",
    " Estimated correlation between X and Y =  0.7620 ",
    " Regression equation built from the summary data:  Predicted Y =  29.0388 + (0.6096 * X)",
    " Standard error of estimate for regression equation =  7.8723 ",
    "",
    " ANALYSIS OF THE INDIVIDUAL CASE:",
    " Case's OBTAINED score on Y =                       80.000",
    " Case's PREDICTED score from regression equation =  96.096",
    " Discrepancy (obtained minus predicted) between individual's obtained and predicted scores =  "
    "-16.0961",
    "",
    " Effect size (Z-OP) for discrepancy between obtained and predicted scores (plus 95% CI): ",
    " Effect size (Z-OP) = -2.071 (95% CI = -2.630  to  -1.448)",
    "",
    " Significance test (t) on the standardized discrepancy between individual's obtained ",
    " and predicted scores:",
    " t value on  38 df =      -2.0084",
    " One-tailed probability =  0.0259",
    " Two-tailed probability =  0.0517",
    "",
    " Estimated percentage of population obtaining a discrepancy more extreme than case = "
    "2.587156%",
    " 95% confidence limits on the percentage = 0.4266% to 7.3840% ",
    "",
};

// Indices of the lines that change with the limits choice.
inline constexpr std::size_t kEffectSizeHeading = 34;
// Indices count from 0 in kWorkedExampleTwoSidedReport: 34 is the "(plus 95% CI)" heading, 35 the
// Z-OP line with both limits, and 44 the percentage limits line.
inline constexpr std::size_t kEffectSizeLine = 35;
inline constexpr std::size_t kPercentageLimitLine = 44;

// Takes a copy of the two-sided report, so the shared constant is never altered.
inline Lines WithLimitLines(const char* heading, const char* effectSize, const char* percentage) {
  Lines lines = kWorkedExampleTwoSidedReport;
  lines[kEffectSizeHeading] = heading;
  lines[kEffectSizeLine] = effectSize;
  lines[kPercentageLimitLine] = percentage;
  return lines;
}

// Each LimitsChoice has a case; TwoSided breaks out of the switch and returns the report
// unchanged.
inline Lines WorkedExampleReport(LimitsChoice limits) {
  switch (limits) {
    case LimitsChoice::OneSidedLower:
      // A lower limit alone gives -2.532 for Z-OP and 0.5668% for the percentage, each on a single
      // line in place of the two-sided pair.
      return WithLimitLines(
          " Effect size (Z-OP) for discrepancy between obtained and predicted scores "
          "(plus 95% lower limit): ",
          " Effect size (Z-OP) = -2.071 (95% lower limit = -2.532 )",
          " 95% (one-sided) lower confidence limit on the percentage = 0.5668%");
    case LimitsChoice::OneSidedUpper:
      // An upper limit alone gives -1.540 for Z-OP and 6.1824% for the percentage.
      return WithLimitLines(
          " Effect size (Z-OP) for discrepancy between obtained and predicted scores "
          "(plus 95% upper limit): ",
          " Effect size (Z-OP) = -2.071 (95% upper limit = -1.540 )",
          " 95% (one-sided) upper confidence limit on the percentage = 6.1824%");
    case LimitsChoice::TwoSided:
      break;
  }
  return kWorkedExampleTwoSidedReport;
}

// lines with inserted put before the first line that is anchor.
inline Lines InsertedBefore(Lines lines, const std::string& anchor,
                            std::initializer_list<std::string> inserted) {
  // If anchor is absent, find returns end() and the lines are appended at the end rather than
  // refused.
  lines.insert(std::find(lines.begin(), lines.end(), anchor), inserted);
  return lines;
}

// Line by line, so that a mismatch names the first line that differs.
inline void ExpectSameLines(const Lines& actual, const Lines& expected) {
  // Comparing over the shorter length first reports the first differing line when one exists;
  // ASSERT_EQ returns only from this helper, so the calling test carries on after a failure.
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << "first difference at line " << i;
  }
  // Checked last, so a list that matches the other and only runs longer fails here.
  ASSERT_EQ(actual.size(), expected.size());
}
