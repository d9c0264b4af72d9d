#pragma once
// Worksheet templates with the grid or the matrix option on, as the tests of the worksheet's
// model and of its window set them up.

#include "desktop_models/template_config.h"

inline TemplateConfig GridConfig(int cols, int rows) {
  TemplateConfig config;
  config.UseGrid = true;
  config.GridCols = cols;
  config.GridRows = rows;
  return config;
}

// Order 3: the smallest matrix with cells both off the diagonal and beside other such cells.
inline constexpr int kTestMatrixOrder = 3;

inline TemplateConfig MatrixConfig(int numSavedInputs = 6) {
  TemplateConfig config;
  config.UseMatrix = true;
  config.MatrixOrder = kTestMatrixOrder;
  config.NumSavedInputs = numSavedInputs;
  return config;
}
