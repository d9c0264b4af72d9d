// The Case series... button (Ctrl+K): the case series window opens beside the worksheet, and
// each of its runs takes fields 1-6, the limits and the notes as they are at that moment.

#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "case_series/case_series_window.h"
#include "dialogs/guarded.h"
#include "samples/library_location.h"
#include "worksheet/radio_group.h"
#include "worksheet/worksheet_form.h"

void TfrmTemplate::cmdCaseSeriesClick() {
  RunGuarded(dialogs_, this, [this] {
    if (!caseSeries_) {
      CaseSeriesSetup setup;
      setup.worksheetControls = [this] {
        WorksheetControls controls;
        const auto texts = FieldTexts();
        std::copy_n(texts.begin(), kSampleStatCount, controls.stats.begin());
        controls.limits = static_cast<LimitsChoice>(RadioGroup1->ItemIndex());
        controls.notes = NotesLines();
        return controls;
      };
      setup.samplesLibraryPath = SamplesLibraryPath(std::getenv);
      setup.viewer = viewer_;
      caseSeries_ = new CaseSeriesWindow(dialogs_, std::move(setup), this);
      caseSeries_->setAttribute(Qt::WA_DeleteOnClose);
    }
    caseSeries_->show();
    caseSeries_->raise();
    caseSeries_->activateWindow();
  });
}
