#pragma once
// The values that tailor the shared worksheet template to one program, and the state that the
// worksheet's parts share while it runs. Production uses the defaults; tests and the template's
// grid and matrix options switch them.

#include <array>
#include <cstdint>

struct TemplateConfig {
  std::int32_t NumInputs = 8;       // fields shown and checked
  std::int32_t NumSavedInputs = 6;  // leading fields restored from the saved-inputs file
  bool UseMatrix = false;
  bool UseGrid = false;
  std::int32_t GridCols = 4;
  std::int32_t GridRows = 7;
};

// The largest correlation matrix the template keeps.
inline constexpr int kCorrMatrixOrder = 20;

// Rows and columns are numbered 1 to kCorrMatrixOrder; index 0 is unused.
using CorrMatrixArray = std::array<std::array<double, kCorrMatrixOrder + 1>, kCorrMatrixOrder + 1>;

// Everything the worksheet's handlers read after FormCreate has assigned the configuration.
struct TemplateState {
  TemplateConfig config;
  // Grid dimensions start from the configuration and may be replaced by a saved-inputs file.
  std::int32_t GridCols = 0;
  std::int32_t GridRows = 0;
  CorrMatrixArray CorrMatrix{};
  std::int32_t MatrixSize = 0;
  bool PreviousDataLoaded = false;
};
