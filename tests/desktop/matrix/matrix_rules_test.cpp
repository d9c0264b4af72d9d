/*
 * Checks the rules behind the correlation-matrix entry form: which values a cell accepts, how the
 * question about leaving a cell at its default is worded, when the form needs scroll bars and how
 * far they scroll, and where each cell is placed. The tests are table-driven, and each row is
 * named through SCOPED_TRACE so that a failure points to its case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "matrix/matrix_layout.h"
#include "matrix/matrix_rules.h"

TEST(MatrixRules, OffDiagonalValuesLieStrictlyBetweenMinusOneAndOne) {
  struct Row {
    double value;
    bool onDiagonal;
    bool valid;
    const char* source;
  };
  // std::nextafter(1.0, 0.0) is the largest double below 1. It shows that the off-diagonal bound
  // is exclusive exactly at 1 rather than at some rounding tolerance.
  const double justBelowOne = std::nextafter(1.0, 0.0);
  const Row rows[] = {
      {0.999, false, true, "largest three-decimal correlation"},
      {-0.999, false, true, "smallest three-decimal correlation"},
      {justBelowOne, false, true, "one ulp below 1 is still a correlation"},
      {1.0, false, false, "a perfect correlation off the diagonal is refused"},
      {-1.0, false, false, "-1 is refused off the diagonal"},
      {std::numeric_limits<double>::infinity(), false, false, "a run of pasted digits"},
      {1.0, true, true, "the diagonal's own value"},
      {5.0, true, true, "the diagonal has no upper limit"},
      {-0.999, true, true, "just above -1 on the diagonal"},
      {-1.0, true, false, "-1 is refused on the diagonal too"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(IsValidMatrixValue(row.value, row.onDiagonal), row.valid);
  }
}

TEST(MatrixRules, DefaultValueQuestionNamesRowBeforeColumn) {
  EXPECT_EQ(DefaultValueQuestion(3, 1).toStdString(),
            "Do you want continue with cell (3,1) set to the default value of '0.000'?");
  EXPECT_EQ(DefaultValueQuestion(12, 10).toStdString(),
            "Do you want continue with cell (12,10) set to the default value of '0.000'?");
}

TEST(MatrixLayout, ScrollBarsAppearBeyondWhatTheFixedFormHolds) {
  struct Row {
    int count;
    bool horizontal;
    bool vertical;
    const char* source;
  };
  // As the row notes work out, the horizontal bar appears once 37 per column plus 54 passes 800.
  // The vertical bar appears once 16 per row over count + 3 rows plus 75 passes 600, so counts 29
  // and 30 straddle the vertical limit.
  const Row rows[] = {
      {1, false, false, "the smallest form"},
      {20, false, false, "the largest correlation matrix Compute enters"},
      {21, true, false, "37 * 21 + 54 = 831 > 800"},
      {29, true, false, "16 * 32 + 75 = 587 <= 600"},
      {30, true, true, "16 * 33 + 75 = 603 > 600"},
      {50, true, true, "the largest form"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(NeedsHorizontalScrollBar(row.count), row.horizontal);
    EXPECT_EQ(NeedsVerticalScrollBar(row.count), row.vertical);
  }
  // The expected ranges are 37 * 21 + 24 = 801 pixels for 21 columns and 16 * 32 = 512 pixels for
  // 30 rows.
  EXPECT_EQ(HorizontalScrollRange(21), 37 * 21 + 24);
  EXPECT_EQ(VerticalScrollRange(30), 16 * 32);
}

TEST(MatrixLayout, CellsSitOnAThirtySevenBySixteenGrid) {
  // Cell (1,1) sits at (33,50). The first argument steps x by 37 and the second steps y by 16, so
  // (4,3) lands at x = 144, y = 82.
  EXPECT_EQ(CellGeometry(1, 1), QRect(33, 50, 37, 16));
  EXPECT_EQ(CellGeometry(1, 2), QRect(33, 66, 37, 16));
  EXPECT_EQ(CellGeometry(4, 3), QRect(37 * 3 + 33, 16 * 2 + 50, 37, 16));
}
