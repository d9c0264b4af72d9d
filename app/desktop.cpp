/*
 * Builds the worksheet and results windows around one shared options object and report store, and
 * keeps the probability mode in QSettings across runs. The mode is restored before the change hook
 * is installed, so restoring it does not write it straight back. After that, every change of mode
 * is saved.
 */
#include "app/desktop.h"

#include <QSettings>

#include "results/results_viewer.h"
#include "worksheet/worksheet_form.h"

namespace {

const QString kExactProbabilitiesKey = QStringLiteral("report/exactProbabilities");

ProbabilityMode RememberedMode() {
  // A missing key reads as false, so a first run starts in the default mode.
  return QSettings().value(kExactProbabilitiesKey, false).toBool() ? ProbabilityMode::Exact
                                                                   : ProbabilityMode::Default;
}

void RememberMode(ProbabilityMode mode) {
  QSettings().setValue(kExactProbabilitiesKey, mode == ProbabilityMode::Exact);
}

}  // namespace

Desktop::Desktop(Dialogs& dialogs, DesktopSetup setup) : worksheet_(setup.config, options_) {
  options_.SetMode(RememberedMode());
  rememberMode_ = options_.OnChange([this] { RememberMode(options_.Mode()); });
  worksheetWindow_ = std::make_unique<TfrmTemplate>(
      dialogs, worksheet_, reports_,
      WorksheetSetup{setup.savedInputsPath, setup.quitApplication, setup.samplesLibraryPath});
  viewerWindow_ = std::make_unique<TfrmTemplateResults>(dialogs, reports_, options_);
  // The worksheet is handed the viewer only after both windows exist.
  worksheetWindow_->SetResultsViewer(viewerWindow_.get());
  QObject::connect(viewerWindow_.get(), &TfrmTemplateResults::exitConfirmed,
                   [quit = setup.quitApplication] {
                     // With an empty quit callback, a confirmed Exit in the viewer does nothing
                     // here.
                     if (quit) quit();
                   });
}

Desktop::~Desktop() = default;

QWidget& Desktop::Worksheet() const { return *worksheetWindow_; }

QWidget& Desktop::Viewer() const { return *viewerWindow_; }
