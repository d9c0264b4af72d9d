#pragma once
// The values that tailor the shared worksheet template to one program, and the state that the
// worksheet's parts share while it runs. Production uses the defaults; tests and the template's
// grid and matrix options switch them.

#include <cstdint>

#include "matrix/correlation_matrix.h"

struct TemplateConfig {
  std::int32_t NumInputs = 8;       // fields shown and checked
  std::int32_t NumSavedInputs = 6;  // leading fields restored from the saved-inputs file
  bool UseMatrix = false;
  bool UseGrid = false;
  std::int32_t GridCols = 4;
  std::int32_t GridRows = 7;
  // The order of the matrix Compute asks for; the worksheet has no field for it, so a program
  // that uses the matrix option supplies it here (1 to kCorrMatrixOrder).
  std::int32_t MatrixOrder = 0;
};

// Everything the worksheet's handlers read after FormCreate has assigned the configuration. The
// order of the matrix last entered, MatrixSize, belongs to the matrix form (matrixUnit).
struct TemplateState {
  TemplateConfig config;
  // Grid dimensions start from the configuration and may be replaced by a saved-inputs file.
  std::int32_t GridCols = 0;
  std::int32_t GridRows = 0;
  CorrelationMatrix CorrMatrix{};
  bool PreviousDataLoaded = false;
};
