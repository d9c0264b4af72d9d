// LoadPreviousData and SaveCurrentData: the worksheet's side of the saved-inputs file. The grid
// and matrix sections of the template's options follow the inputs section in both directions.

#include <QLabel>

#include "worksheet/numeric_edit.h"
#include "worksheet/restored_text.h"
#include "worksheet/saved_inputs_file.h"
#include "worksheet/saved_inputs_format.h"
#include "worksheet/worksheet_form.h"

namespace {

// Field 8 is restored only when every field is; a count between 8 and beyond stops at field 7.
int RestoredFieldCount(int numSavedInputs) {
  if (numSavedInputs >= NumFields) return numSavedInputs == NumFields ? NumFields : NumFields - 1;
  return std::max(numSavedInputs, 0);
}

}  // namespace

void TfrmTemplate::LoadPreviousData() {
  if (!SavedFileExists(setup_.savedInputsPath)) {
    state_.PreviousDataLoaded = false;
  } else {
    SavedNumberReader reader(ReadWholeFile(setup_.savedInputsPath));
    ReadInputsSection(reader);
    update();
    state_.PreviousDataLoaded = true;
  }
  ApplyInputVisibility();
}

void TfrmTemplate::ReadInputsSection(SavedNumberReader& reader) {
  const int count = RestoredFieldCount(state_.config.NumSavedInputs);
  for (int k = 1; k <= count; ++k)
    InputField(k)->setText(QString::fromStdString(RestoredText(reader.Next())));
}

void TfrmTemplate::SaveCurrentData() {
  ReplaceFileContent(setup_.savedInputsPath, ComposeInputsSection(FieldTexts()));
}
