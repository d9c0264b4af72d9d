// The Samples... button: the library's dialog opens over the worksheet, and Use fills fields 1-6
// with a sample's texts. A report names the sample while those fields still hold them.

#include <QPushButton>

#include "dialogs/guarded.h"
#include "sample_window/samples_dialog.h"
#include "worksheet/numeric_edit.h"
#include "worksheet/worksheet_form.h"

void TfrmTemplate::btnSamplesClick() {
  RunGuarded(dialogs_, this, [this] {
    const auto currentFields = [this] {
      SampleStats stats;
      for (int k = 1; k <= kSampleStatCount; ++k)
        stats[k - 1] = InputField(k)->text().toStdString();
      return stats;
    };
    SamplesDialog* dialog =
        SamplesDialog::Create(dialogs_, setup_.samplesLibraryPath, currentFields, this);
    if (dialog == nullptr) return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &SamplesDialog::useSample, this,
            [this](const ControlSample& sample) { UseSample(sample); });
    // Window-modal but not blocking, so the worksheet's own tests can reach into the dialog.
    dialog->open();
  });
}

void TfrmTemplate::UseSample(const ControlSample& sample) {
  RunGuarded(dialogs_, this, [&] {
    for (int k = 1; k <= kSampleStatCount; ++k)
      InputField(k)->setText(QString::fromStdString(sample.stats[k - 1]));
    usedSample_ = UsedSample{sample.stats, sample.Identity()};
    // As a Compute would, so a restart shows the same statistics.
    SaveCurrentData();
    FocusField(kFieldCaseX);
  });
}

std::optional<SampleIdentity> TfrmTemplate::SampleInFields() const {
  if (!usedSample_) return std::nullopt;
  const auto texts = FieldTexts();
  for (int k = 1; k <= kSampleStatCount; ++k) {
    if (texts[k - 1] != usedSample_->stats[k - 1]) return std::nullopt;
  }
  return usedSample_->identity;
}
