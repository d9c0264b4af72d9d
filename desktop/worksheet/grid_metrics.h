#pragma once
// The data grid's default cell size as the template fixes it; the grid's size and its headings'
// places are worked out from these.

inline constexpr int kGridDefaultColumnWidth = 53;
inline constexpr int kGridDefaultRowHeight = 20;
// Each cell is followed by a grid line of this width.
inline constexpr int kGridLineWidth = 1;
