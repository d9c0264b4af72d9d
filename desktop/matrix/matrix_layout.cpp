/*
 * Pixel geometry of the matrix form: cells sit in a grid from a fixed top-left corner, and whether
 * scroll bars are needed, and their ranges, follows from the cell counts.
 */
#include "matrix/matrix_layout.h"

namespace {

constexpr int kCellsLeft = 33;
constexpr int kCellsTop = 50;
constexpr int kHorizontalAllowance = 54;
constexpr int kHorizontalRangeAllowance = 24;
constexpr int kVerticalAllowance = 50 + 25;  // cells' top, then the Continue button's height
constexpr int kRowsBesideCells = 3;
constexpr int kRowsInVerticalRange = 2;

}  // namespace

// Counts from 1, so cell (1,1) has its corner at (33, 50), and cell (2,1) is one cell width to its
// right.
QRect CellGeometry(int column, int row) {
  return {kCellWidth * (column - 1) + kCellsLeft, kCellHeight * (row - 1) + kCellsTop, kCellWidth,
          kCellHeight};
}

bool NeedsHorizontalScrollBar(int columns) {
  return kCellWidth * columns + kHorizontalAllowance > kMatrixFormWidth;
}

bool NeedsVerticalScrollBar(int rows) {
  return kCellHeight * (rows + kRowsBesideCells) + kVerticalAllowance > kMatrixFormHeight;
}

int HorizontalScrollRange(int columns) { return kCellWidth * columns + kHorizontalRangeAllowance; }

int VerticalScrollRange(int rows) { return kCellHeight * (rows + kRowsInVerticalRange); }
