// The Case series... button (Ctrl+K): the case series window opens beside the worksheet, and
// each of its runs takes fields 1-6, the limits and the notes as they are at that moment.

#include <QPushButton>
#include <algorithm>

#include "app_core/worksheet_model.h"
#include "case_series/case_series_window.h"
#include "dialogs/guarded.h"
#include "results/results_viewer.h"
#include "worksheet/worksheet_form.h"

void TfrmTemplate::cmdCaseSeriesClick() {
  RunGuarded(dialogs_, this, [this] {
    if (!caseSeries_) {
      CaseSeriesSetup setup;
      setup.worksheetControls = [this] {
        WorksheetControls controls;
        std::copy_n(model_.FieldTexts().begin(), kSampleStatCount, controls.stats.begin());
        controls.limits = model_.Options().Limits();
        controls.notes = model_.NotesLines();
        return controls;
      };
      setup.samplesLibraryPath = setup_.samplesLibraryPath.toStdString();
      setup.reports = &reports_;
      setup.viewer = viewer_;
      caseSeries_ = new CaseSeriesWindow(dialogs_, std::move(setup), this);
      caseSeries_->setAttribute(Qt::WA_DeleteOnClose);
    }
    caseSeries_->show();
    caseSeries_->raise();
    caseSeries_->activateWindow();
  });
}
