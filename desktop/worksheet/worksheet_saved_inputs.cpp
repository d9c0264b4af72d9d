// LoadPreviousData and SaveCurrentData: the worksheet's side of the saved-inputs file, whose
// content the model reads and writes.

#include <QScopeGuard>
#include <QTableWidget>

#include "desktop_models/worksheet_model.h"
#include "worksheet/saved_inputs_file.h"
#include "worksheet/worksheet_form.h"

void TfrmTemplate::LoadPreviousData() {
  // Whatever was read before a fault is shown, and the grid gets cells to type into, with the
  // dimensions it had before the file's were refused.
  const auto showWhatWasRead = qScopeGuard([this] {
    if (model_.Config().UseGrid) {
      ShapeGrid();
      SizeGrid();
    }
    ShowModel();
  });
  std::optional<std::string> content;
  if (SavedFileExists(setup_.savedInputsPath)) content = ReadWholeFile(setup_.savedInputsPath);
  model_.LoadPreviousData(content);
  ApplyInputVisibility();
}

void TfrmTemplate::SaveCurrentData() {
  ReplaceFileContent(setup_.savedInputsPath, model_.SavedContent());
}
