#include "cases/shared_figures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A case's results against controls of the given r, and scores of its own.
CaseResults Row(ExtendedReal r, ExtendedReal predicted) {
  CaseResults row;
  row.r = r;
  row.intercept = 29.03875;
  row.slope = 0.6096;
  row.seEst = 7.87234;
  row.df = 38;
  row.predicted = predicted;
  row.discrepancy = 80 - predicted;
  return row;
}

TEST(SharedFigures, TheControlSamplesFiguresThatEveryRowSharesAtTheReportsPrecision) {
  SharedFigures shared(LimitsChoice::TwoSided);
  EXPECT_TRUE(shared.Columns().empty()) << "no rows, nothing shared";
  EXPECT_EQ(shared.Line(), "");

  shared.Add(Row(0.76204, 96.1));
  shared.Add(Row(0.76196, 102.4));  // the same r to four places
  // r, intercept, slope, se_est and df: the first four and the eighth CSV columns; the case's own
  // figures (predicted, discrepancy, ...) are never among them.
  EXPECT_EQ(shared.Columns(), (std::vector<std::size_t>{0, 1, 2, 3, 7}));
  EXPECT_EQ(shared.Line(),
            "r = 0.7620, Intercept = 29.0388, Slope = 0.6096, SE of estimate = 7.8723, df = 38");

  shared.Add(Row(0.5, 96.1));  // a row with other controls
  EXPECT_EQ(shared.Columns(), (std::vector<std::size_t>{1, 2, 3, 7}));
  EXPECT_EQ(shared.Line(), "Intercept = 29.0388, Slope = 0.6096, SE of estimate = 7.8723, df = 38");
}

}  // namespace
