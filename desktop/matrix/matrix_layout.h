#pragma once
// Where the generated matrix form puts its cells and when it needs scroll bars. The form's
// geometry is fixed in pixels; these rules are kept apart from the widgets so that the numbers
// can be checked without building a window.

#include <QRect>

// The form is always this large, whatever the order of the matrix.
inline constexpr int kMatrixFormWidth = 800;
inline constexpr int kMatrixFormHeight = 600;

// One cell edit is this large; cells sit on a grid of the same pitch.
inline constexpr int kCellWidth = 37;
inline constexpr int kCellHeight = 16;

// Pixels the form scrolls per arrow click.
inline constexpr int kScrollIncrement = 4;

// The edit of column c, row r (both from 1), in the form's coordinates.
QRect CellGeometry(int column, int row);

// A horizontal scroll bar appears from 21 columns on: 37 * columns + 54 > 800.
bool NeedsHorizontalScrollBar(int columns);
// A vertical scroll bar appears from 30 rows on: 16 * (rows + 3) + 50 + 25 > 600, the 25 being
// the Continue button's default height when the rule was made.
bool NeedsVerticalScrollBar(int rows);

// How far the form scrolls when its bars are shown.
int HorizontalScrollRange(int columns);
int VerticalScrollRange(int rows);
