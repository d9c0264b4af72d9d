// The Samples... button: the library's dialog opens modally over the worksheet, and the sample
// its Use chose fills fields 1-6. A report names the sample while those fields still hold its
// texts. An open case series window reads the library again once the dialog is closed.

#include <QPushButton>
#include <memory>

#include "case_series_window/case_series_window.h"
#include "desktop_models/worksheet_model.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "samples_dialog/samples_dialog.h"
#include "worksheet/worksheet_form.h"

void TfrmTemplate::btnSamplesClick() {
  RunGuarded(dialogs_, this, [this] {
    const auto currentFields = [this] {
      SampleStats stats;
      std::copy_n(model_.FieldTexts().begin(), kSampleStatCount, stats.begin());
      return stats;
    };
    const std::unique_ptr<SamplesDialog> dialog(
        SamplesDialog::Create(dialogs_, setup_.samplesLibraryPath, currentFields, this));
    if (!dialog) return;
    const int result = dialogs_.RunDialog(*dialog);
    // The dialog may have changed the library an open case series window lists.
    if (caseSeries_) caseSeries_->ReloadSamples();
    if (result != QDialog::Accepted) return;
    const auto chosen = dialog->ChosenSample();
    if (!chosen) return;
    model_.UseSample(*chosen);
    // As a Compute would, so a restart shows the same statistics.
    SaveCurrentData();
    FocusField(kFieldCaseX);
  });
}
