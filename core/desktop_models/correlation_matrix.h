#pragma once
// The correlation matrix of the template's matrix option: kept by the worksheet, edited on the
// matrix form, written to the saved-inputs file and listed by the report. One type serves them
// all so that an entry means the same everywhere.

#include <array>

// The largest order the kept matrix holds.
inline constexpr int kCorrMatrixOrder = 20;

// Rows and columns are numbered 1 to kCorrMatrixOrder as the template numbers them; index 0 is
// unused. The matrices entered are symmetric, so [i][j] and [j][i] hold the same value.
using CorrelationMatrix =
    std::array<std::array<double, kCorrMatrixOrder + 1>, kCorrMatrixOrder + 1>;
