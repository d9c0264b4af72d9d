#pragma once
// The plain-text report of one analysed case, line by line as the results viewer shows it.
// Numbers always print with a full stop, whatever the locale.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/correlation_matrix.h"
#include "analysis/input_checks.h"
#include "analysis/sample_identity.h"

// The worksheet's data grid, listed when the grid option is on.
struct GridSection {
  std::string title;  // the caption over the grid's columns
  int cols = 0;
  int rows = 0;
  std::vector<std::vector<std::string>> cells;  // cells[row][col - 1], col 1..cols
};

struct ReportRequest {
  CaseInputs inputs;
  CaseResults results;
  LimitsChoice limits = LimitsChoice::TwoSided;
  std::vector<std::string> notes;  // the notes memo's lines; none leaves the notes block out
  std::string notesCaption{kNotesCaption};
  bool viewerHoldsText = false;  // a report already in the viewer gets a separating hyphen line
  std::optional<GridSection> grid;
  bool useMatrix = false;
  int matrixSize = 0;
  const CorrelationMatrix* corrMatrix = nullptr;  // read for rows 1..matrixSize
  // Set when fields 1-6 hold a library sample unchanged; the report then names it.
  std::optional<SampleIdentity> sample;
};

struct ComposedReport {
  std::vector<std::string> lines;
  std::vector<std::string> messages;  // one invalid-entry message per grid cell that is no number
};

ComposedReport ComposeReport(const ReportRequest& request);
