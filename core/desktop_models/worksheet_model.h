#pragma once
// What the worksheet holds, apart from any window: the eight field texts, the notes, the data
// grid and correlation matrix of the template's options, and the library sample the first six
// fields came from. The limits and the probability mode are the program's AnalysisOptions. The
// model reads and writes the saved-inputs file's content, checks the fields as Compute does, and
// turns them into the request an analysis runs on. Windows show it and hand it what the user
// types; it announces every change, whoever made it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/input_checks.h"
#include "analysis/program_identity.h"
#include "analysis/sample_identity.h"
#include "desktop_models/analysis_options.h"
#include "desktop_models/correlation_matrix.h"
#include "desktop_models/signal.h"
#include "desktop_models/template_config.h"
#include "desktop_models/worksheet_analysis.h"
#include "samples/control_sample.h"

// The caption over the grid's columns, listed with the grid in the report.
inline constexpr std::string_view kGridColumnsTitle = "Column names";

class WorksheetModel {
 public:
  WorksheetModel(TemplateConfig config, AnalysisOptions& options);

  const TemplateConfig& Config() const { return config_; }
  AnalysisOptions& Options() const { return options_; }

  // Field k, 1-based, as typed.
  const std::string& FieldText(int k) const { return fields_.at(static_cast<std::size_t>(k - 1)); }
  const std::array<std::string, NumFields>& FieldTexts() const { return fields_; }
  void SetFieldText(int k, std::string text);

  // The notes memo's text; its lines, as a report lists them, with none for an empty memo.
  const std::string& Notes() const { return notes_; }
  void SetNotes(std::string notes);
  std::vector<std::string> NotesLines() const;

  // The grid of the grid option: data columns 1..GridCols(), rows 0..GridRows() - 1.
  int GridCols() const { return gridCols_; }
  int GridRows() const { return gridRows_; }
  const std::string& GridCell(int row, int col) const;
  void SetGridCell(int row, int col, std::string text);

  // The correlation matrix of the matrix option and the order of the one last entered.
  const CorrelationMatrix& CorrMatrix() const { return corrMatrix_; }
  int MatrixSize() const { return matrixSize_; }
  // The matrix form was shown for a matrix of this order; confirmed is the matrix its Continue
  // kept, nothing when the user returned to the worksheet.
  void TakeMatrixForm(int order, const std::optional<CorrelationMatrix>& confirmed);
  // A saved matrix was read at start: Compute then reads "Continue".
  bool MatrixLoaded() const { return matrixLoaded_; }

  // Whether the saved-inputs file existed at start and was read without an error.
  bool PreviousDataLoaded() const { return previousDataLoaded_; }
  // At start, once: nothing when there is no file. Throws EInOutError or EConvertError for a
  // file that cannot be read; what was read before the fault stays, as at start.
  void LoadPreviousData(const std::optional<std::string>& content);
  // What the saved-inputs file holds for the worksheet as it stands.
  std::string SavedContent() const;

  // Fills fields 1-6 with the sample's statistics; reports name it while they stay unchanged.
  void UseSample(const ControlSample& sample);
  std::optional<SampleIdentity> SampleInFields() const;

  // Empties the fields, the notes, the grid's cells and the matrix; the limits stay.
  void ClearData();
  // Whether ClearData would empty anything the user typed: a field, the notes or a grid cell.
  bool HasData() const;

  // Compute's checks of fields 1 to NumInputs, in order, stopping at the first that fails.
  CheckedFields CheckFields() const;
  // Everything an analysis of inputs that passed the checks needs, copied out of the worksheet.
  WorksheetAnalysis AnalysisOf(const CaseInputs& inputs) const;

  [[nodiscard]] Signal<>::Connection OnChange(std::function<void()> call) {
    return changed_.Connect(std::move(call));
  }

 private:
  void ShapeGrid(int cols, int rows);
  void ReadSavedSections(const std::string& content);

  TemplateConfig config_;
  AnalysisOptions& options_;
  std::array<std::string, NumFields> fields_;
  std::string notes_;
  int gridCols_ = 0;
  int gridRows_ = 0;
  std::vector<std::vector<std::string>> cells_;  // cells_[row][col - 1]
  CorrelationMatrix corrMatrix_{};
  int matrixSize_ = 0;
  bool matrixLoaded_ = false;
  bool previousDataLoaded_ = false;
  struct UsedSample {
    std::array<std::string, kSampleStatCount> stats;  // fields 1-6 as Use filled them
    SampleIdentity identity;
  };
  std::optional<UsedSample> usedSample_;
  Signal<> changed_;
};
