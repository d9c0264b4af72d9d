// The Case series... button (Ctrl+K): the case series window opens beside the worksheet, and
// each of its runs takes fields 1-6, the limits, the mode and the notes as they are at that moment.

#include <QPushButton>

#include "case_series_window/case_series_window.h"
#include "dialogs/guarded.h"
#include "results_viewer/results_viewer.h"
#include "worksheet/worksheet_form.h"

void TfrmTemplate::cmdCaseSeriesClick() {
  RunGuarded(dialogs_, this, [this] {
    if (!caseSeries_) {
      caseSeries_ = new CaseSeriesWindow(
          dialogs_, {model_, reports_, setup_.samplesLibraryPath, viewer_}, this);
      caseSeries_->setAttribute(Qt::WA_DeleteOnClose);
    }
    caseSeries_->show();
    caseSeries_->raise();
    caseSeries_->activateWindow();
  });
}
