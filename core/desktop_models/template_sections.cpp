/*
 * Formats the report's grid and matrix sections as text lines. AddGrid writes a caption, a header
 * of column numbers and a rule. It then writes one line per row, formats each cell through
 * ParseNumber, and gathers one message for each invalid cell. AddMatrix follows with the matrix's
 * lower triangle.
 */
#include "desktop_models/template_sections.h"

#include <algorithm>

#include "analysis/input_checks.h"
#include "analysis/number_format.h"

namespace {

using Lines = std::vector<std::string>;

void AddGrid(Lines& lines, Lines& messages, const GridSection& grid) {
  constexpr int kTitleIndentPerColumn = 9;
  // The caption is indented by half the grid's width at nine columns per data column: four columns
  // give 18 blanks.
  lines.push_back(std::string(grid.cols * kTitleIndentPerColumn / 2, ' ') + grid.title);
  std::string header = " Item ";
  std::string rule = "         _";
  for (int col = 1; col <= grid.cols; ++col) {
    header += "   " + std::to_string(col) + "    ";
    rule += "_______";
  }
  lines.push_back(header);
  lines.push_back(rule);
  for (int row = 0; row < grid.rows; ++row) {
    std::string line = "  " + std::to_string(row) + ":";
    for (int col = 1; col <= grid.cols; ++col) {
      const bool present = row < static_cast<int>(grid.cells.size()) &&
                           col <= static_cast<int>(grid.cells[row].size());
      // A row or cell missing from cells is parsed as empty text, so the listing always has rows
      // by cols entries.
      const ParsedNumber cell = ParseNumber(present ? grid.cells[row][col - 1] : std::string());
      if (cell.inputError) messages.emplace_back(kInvalidEntryMessage);
      line += "  " + FormatFixed(cell.value, 6, 3);
    }
    lines.push_back(line);
  }
  lines.emplace_back();
}

void AddMatrix(Lines& lines, bool useMatrix, int matrixSize, const CorrelationMatrix& matrix) {
  if (useMatrix) lines.emplace_back(" Correlation matrix:");
  // Rows beyond kCorrMatrixOrder are never listed; a size of 0 or less lists none, though the
  // caption still appears with the matrix option.
  const int order = std::min(matrixSize, kCorrMatrixOrder);
  for (int i = 1; i <= order; ++i) {
    std::string line = " " + std::to_string(i) + ": ";
    for (int j = 1; j <= i; ++j) line += FormatLine("%6.3f ", {matrix[i][j]});
    lines.push_back(line);
  }
}

}  // namespace

ReportSections TemplateSections(const std::optional<GridSection>& grid, bool useMatrix,
                                int matrixSize, const CorrelationMatrix& matrix) {
  ReportSections sections;
  if (grid) AddGrid(sections.lines, sections.messages, *grid);
  AddMatrix(sections.lines, useMatrix, matrixSize, matrix);
  return sections;
}
