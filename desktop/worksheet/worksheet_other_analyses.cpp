// The Other analyses... button: the window of the other single-case analyses opens beside the
// worksheet and sends its reports to the same results viewer.

#include <QPushButton>

#include "dialogs/guarded.h"
#include "other_analyses_window/other_analyses_window.h"
#include "results_viewer/results_viewer.h"
#include "worksheet/worksheet_form.h"

void TfrmTemplate::cmdOtherAnalysesClick() {
  RunGuarded(dialogs_, this, [this] {
    if (!otherAnalyses_) {
      OtherAnalysesSetup setup;
      setup.samplesLibraryPath = setup_.samplesLibraryPath.toStdString();
      setup.reports = &reports_;
      setup.viewer = viewer_;
      otherAnalyses_ = new OtherAnalysesWindow(dialogs_, std::move(setup), this);
      otherAnalyses_->setAttribute(Qt::WA_DeleteOnClose);
    }
    otherAnalyses_->show();
    otherAnalyses_->raise();
    otherAnalyses_->activateWindow();
  });
}
