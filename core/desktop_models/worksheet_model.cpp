/*
 * Keeps the worksheet's field texts, notes, grid cells, correlation matrix and last used sample,
 * and emits changed_ from every setter that alters a value (writing an equal value emits nothing).
 * LoadPreviousData reads saved content as fields first, then grid cells in a grid sized from
 * fields 1 and 2, then a matrix whose order comes from the last field; SavedContent writes the
 * same sections in the same order. AnalysisOf copies the state, together with the limits and mode
 * read from options_, into a standalone request.
 */
#include "desktop_models/worksheet_model.h"

#include <algorithm>

#include "analysis/notes_lines.h"
#include "desktop_models/field_rules.h"
#include "desktop_models/restored_text.h"
#include "desktop_models/saved_inputs_format.h"
#include "desktop_models/saved_sections.h"
#include "desktop_models/template_sections.h"

namespace {

// Returned by reference for cells outside the grid, so it needs static storage; a local empty
// string would dangle.
const std::string kNoCell;

}  // namespace

WorksheetModel::WorksheetModel(TemplateConfig config, AnalysisOptions& options)
    : config_(config), options_(options) {
  ShapeGrid(config_.GridCols, config_.GridRows);
}

void WorksheetModel::SetFieldText(int k, std::string text) {
  // at() throws std::out_of_range for k outside 1..NumFields; k = 0 wraps to a huge index and
  // throws too.
  std::string& field = fields_.at(static_cast<std::size_t>(k - 1));
  // An unchanged text returns before the signal, so a view that writes back what it shows does not
  // start a change loop.
  if (field == text) return;
  field = std::move(text);
  changed_.Emit();
}

void WorksheetModel::SetNotes(std::string notes) {
  if (notes == notes_) return;
  notes_ = std::move(notes);
  changed_.Emit();
}

std::vector<std::string> WorksheetModel::NotesLines() const { return ::NotesLines(notes_); }

const std::string& WorksheetModel::GridCell(int row, int col) const {
  // Rows count from 0 and columns from 1: with 3 columns, col 0 and col 4 both give the empty
  // kNoCell.
  if (row < 0 || row >= gridRows_ || col < 1 || col > gridCols_) return kNoCell;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)];
}

void WorksheetModel::SetGridCell(int row, int col, std::string text) {
  // Writes outside the grid are dropped without a signal.
  if (row < 0 || row >= gridRows_ || col < 1 || col > gridCols_) return;
  std::string& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)];
  if (cell == text) return;
  cell = std::move(text);
  changed_.Emit();
}

// Cells already typed keep their place when the grid grows or shrinks around them.
void WorksheetModel::ShapeGrid(int cols, int rows) {
  gridCols_ = cols;
  gridRows_ = rows;
  // vector::resize keeps existing cells at their indices and appends empty ones; a negative count
  // gives an empty dimension.
  cells_.resize(static_cast<std::size_t>(std::max(rows, 0)));
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(std::max(cols, 0)));
}

void WorksheetModel::TakeMatrixForm(int order, const std::optional<CorrelationMatrix>& confirmed) {
  matrixSize_ = order;
  // Without a confirmed matrix the old entries stay, but the order is still taken and the change
  // still announced.
  if (confirmed) corrMatrix_ = *confirmed;
  changed_.Emit();
}

void WorksheetModel::LoadPreviousData(const std::optional<std::string>& content) {
  if (!content) {
    previousDataLoaded_ = false;
    changed_.Emit();
    return;
  }
  try {
    ReadSavedSections(*content);
  } catch (...) {
    // What was read stays; the grid keeps cells to type into.
    changed_.Emit();
    // Rethrown before previousDataLoaded_ is set, so a failed read leaves that flag as it was.
    throw;
  }
  previousDataLoaded_ = true;
  changed_.Emit();
}

void WorksheetModel::ReadSavedSections(const std::string& content) {
  SavedNumberReader reader(content);
  const int restored = RestoredFieldCount(config_);
  // Sections are consumed strictly in sequence from one reader, so the field loop must come first:
  // the grid size and matrix order below are read from the fields it restores.
  for (int k = 1; k <= restored; ++k) fields_[k - 1] = RestoredText(reader.Next());
  if (config_.UseGrid) {
    const GridSize size = SavedGridSize(fields_[0], fields_[1]);
    ShapeGrid(size.cols, size.rows);
    for (auto& row : cells_) {
      for (auto& cell : row) cell = RestoredText(reader.Next());
    }
  }
  if (config_.UseMatrix) {
    // matrixLoaded_ is set only after the section is read whole; a throw inside leaves it false.
    ReadMatrixSection(reader, SavedMatrixOrder(fields_[NumFields - 1]), corrMatrix_);
    matrixLoaded_ = true;
  }
}

std::string WorksheetModel::SavedContent() const {
  std::string content = ComposeInputsSection(fields_);
  if (config_.UseGrid) content += ComposeGridSection(cells_);
  if (config_.UseMatrix) content += ComposeMatrixSection(corrMatrix_, matrixSize_);
  return content;
}

void WorksheetModel::UseSample(const ControlSample& sample) {
  // Overwrites the first kSampleStatCount fields and records those texts so SampleInFields can
  // tell when the user has edited them.
  std::copy(sample.stats.begin(), sample.stats.end(), fields_.begin());
  usedSample_ = UsedSample{sample.stats, sample.Identity()};
  changed_.Emit();
}

std::optional<SampleIdentity> WorksheetModel::SampleInFields() const {
  // Any edit to fields 1-6 hides the sample; typing the same texts back makes it reappear.
  if (!usedSample_ ||
      !std::equal(usedSample_->stats.begin(), usedSample_->stats.end(), fields_.begin()))
    return std::nullopt;
  return usedSample_->identity;
}

void WorksheetModel::ClearData() {
  // Grid shape, matrixSize_ and the recorded sample are kept; only texts and matrix entries are
  // emptied.
  fields_ = {};
  notes_.clear();
  corrMatrix_ = {};
  for (auto& row : cells_) std::fill(row.begin(), row.end(), std::string());
  changed_.Emit();
}

bool WorksheetModel::HasData() const {
  const auto filled = [](const std::string& text) { return !text.empty(); };
  return std::any_of(fields_.begin(), fields_.end(), filled) || !notes_.empty() ||
         std::any_of(cells_.begin(), cells_.end(), [&](const std::vector<std::string>& row) {
           return std::any_of(row.begin(), row.end(), filled);
         });
}

CheckedFields WorksheetModel::CheckFields() const {
  return ::CheckFields(fields_, DefaultFieldLabels(), config_.NumInputs);
}

WorksheetAnalysis WorksheetModel::AnalysisOf(const CaseInputs& inputs) const {
  WorksheetAnalysis analysis;
  analysis.inputs = inputs;
  // Limits and mode are read at call time, so the request reflects the options as they stand now.
  analysis.limits = options_.Limits();
  analysis.mode = options_.Mode();
  analysis.report.notes = NotesLines();
  analysis.report.sample = SampleInFields();
  std::optional<GridSection> grid;
  if (config_.UseGrid)
    grid = GridSection{std::string(kGridColumnsTitle), gridCols_, gridRows_, cells_};
  analysis.report.sections = TemplateSections(grid, config_.UseMatrix, matrixSize_, corrMatrix_);
  return analysis;
}
