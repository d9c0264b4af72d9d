// Start-up: the worksheet is created first and becomes the main window, the results viewer second
// and hidden; then the event loop runs until the worksheet is closed or an Exit is confirmed.

#include <QApplication>
#include <iostream>

#include "app/display_check.h"
#include "dialogs/qt_dialogs.h"
#include "results/results_viewer.h"
#include "sample_window/desktop_library_path.h"
#include "worksheet/saved_inputs_file.h"
#include "worksheet/worksheet_form.h"

int main(int argc, char** argv) {
  if (!HasGraphicalDisplay()) {
    std::cerr << kNoDisplayMessage;
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quenlock"));

  QtDialogs dialogs;
  WorksheetSetup setup;
  setup.savedInputsPath = SavedInputsPath();
  setup.quitApplication = [] { QApplication::quit(); };
  setup.samplesLibraryPath = DesktopSamplesLibraryPath();

  TfrmTemplate frmTemplate(dialogs, setup);
  TfrmTemplateResults frmTemplateResults(dialogs);
  frmTemplate.SetResultsViewer(&frmTemplateResults);
  QObject::connect(&frmTemplateResults, &TfrmTemplateResults::exitConfirmed, &application,
                   &QApplication::quit);

  frmTemplate.show();
  return QApplication::exec();
}
