#pragma once
// The template options' sections of the report: the data grid and the correlation matrix,
// formatted when the sections are made, so that the report can then be composed on any thread.

#include <optional>
#include <string>
#include <vector>

#include "analysis/report_sections.h"
#include "desktop_models/correlation_matrix.h"

// The worksheet's data grid, listed when the grid option is on.
struct GridSection {
  std::string title;  // the caption over the grid's columns
  int cols = 0;
  int rows = 0;
  std::vector<std::vector<std::string>> cells;  // cells[row][col - 1], col 1..cols
};

// The grid's lines when there is a grid, then the matrix caption with the matrix option and rows
// 1..matrixSize of the matrix always; one invalid-entry message per grid cell that is no number.
ReportSections TemplateSections(const std::optional<GridSection>& grid, bool useMatrix,
                                int matrixSize, const CorrelationMatrix& matrix);
