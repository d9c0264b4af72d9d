// LoadPreviousData and SaveCurrentData: the worksheet's side of the saved-inputs file. The grid
// and matrix sections of the template's options follow the inputs section in both directions.

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "matrix/matrix_entry.h"
#include "worksheet/numeric_edit.h"
#include "worksheet/restored_text.h"
#include "worksheet/saved_inputs_file.h"
#include "worksheet/saved_inputs_format.h"
#include "worksheet/saved_sections.h"
#include "worksheet/worksheet_form.h"

namespace {

// Field 8 is restored only when every field is; a count between 8 and beyond stops at field 7.
int RestoredFieldCount(int numSavedInputs) {
  if (numSavedInputs >= NumFields) return numSavedInputs == NumFields ? NumFields : NumFields - 1;
  return std::max(numSavedInputs, 0);
}

std::string FieldText(const NumericEdit& field) { return field.text().toStdString(); }

}  // namespace

void TfrmTemplate::LoadPreviousData() {
  if (!SavedFileExists(setup_.savedInputsPath)) {
    state_.PreviousDataLoaded = false;
    if (state_.config.UseGrid) {
      ShapeGrid();
      EmptyGridCells();
      SizeGrid();
    }
  } else {
    LoadSavedSections();
    state_.PreviousDataLoaded = true;
  }
  ApplyInputVisibility();
}

void TfrmTemplate::LoadSavedSections() {
  try {
    SavedNumberReader reader(ReadWholeFile(setup_.savedInputsPath));
    ReadInputsSection(reader);
    update();
    if (state_.config.UseGrid) LoadGridSection(reader);
    if (state_.config.UseMatrix) LoadMatrixSection(reader);
  } catch (...) {
    // The error box reports the damage; the grid still gets cells to type into, with the
    // dimensions it had before the file's were refused.
    if (state_.config.UseGrid) {
      ShapeGrid();
      SizeGrid();
    }
    throw;
  }
}

void TfrmTemplate::ReadInputsSection(SavedNumberReader& reader) {
  const int count = RestoredFieldCount(state_.config.NumSavedInputs);
  for (int k = 1; k <= count; ++k)
    InputField(k)->setText(QString::fromStdString(RestoredText(reader.Next())));
}

void TfrmTemplate::LoadGridSection(SavedNumberReader& reader) {
  const GridSize size = SavedGridSize(FieldText(*InputField(1)), FieldText(*InputField(2)));
  state_.GridCols = size.cols;
  state_.GridRows = size.rows;
  ShapeGrid();
  for (int row = 0; row < size.rows; ++row) {
    for (int col = 1; col <= size.cols; ++col)
      grdData->item(row, col)->setText(QString::fromStdString(RestoredText(reader.Next())));
  }
  SizeGrid();
}

void TfrmTemplate::LoadMatrixSection(SavedNumberReader& reader) {
  const int order = SavedMatrixOrder(FieldText(*InputField(NumFields)));
  ReadMatrixSection(reader, order, state_.CorrMatrix);
  cmdCompute->setText(QStringLiteral("Continue"));
}

void TfrmTemplate::SaveCurrentData() {
  std::string content = ComposeInputsSection(FieldTexts());
  if (state_.config.UseGrid) {
    ShapeGrid();
    content += ComposeGridSection(GridCellTexts());
  }
  if (state_.config.UseMatrix)
    content += ComposeMatrixSection(state_.CorrMatrix, matrixUnit.MatrixSize);
  ReplaceFileContent(setup_.savedInputsPath, content);
}
