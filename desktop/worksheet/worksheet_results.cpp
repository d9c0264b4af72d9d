// The Results... button (Alt+R): the results viewer comes back with the session's reports,
// whichever window wrote them, without a new Compute.

#include <QPushButton>

#include "desktop_models/report_log.h"
#include "dialogs/guarded.h"
#include "results_viewer/results_viewer.h"
#include "worksheet/latin1_text.h"
#include "worksheet/worksheet_form.h"

void TfrmTemplate::ShowViewer() {
  if (!viewer_) return;
  viewer_->show();
  hide();
  viewer_->setWindowTitle(QStringLiteral("Results viewer: ") + Latin1(kWindowTitle));
}

void TfrmTemplate::FollowReports() {
  const auto enable = [this] { cmdResults->setEnabled(reports_.HasText()); };
  enable();
  reportsWatch_ = reports_.OnChange(enable);
}

void TfrmTemplate::cmdResultsClick() {
  RunGuarded(dialogs_, this, [this] { ShowViewer(); });
}
