#pragma once
// The values that tailor the shared worksheet template to one program. Production uses the
// defaults; tests and the template's grid and matrix options switch them.

#include <cstdint>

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
