// Start-up: the worksheet is created first and becomes the main window, the results viewer second
// and hidden; then the event loop runs until the worksheet is closed or an Exit is confirmed.

#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <iostream>

#include "accessibility/accessible_controls.h"
#include "app/desktop.h"
#include "app/display_check.h"
#include "app/program_options.h"
#include "app/program_settings.h"
#include "dialogs/qt_dialogs.h"
#include "samples_dialog/desktop_library_path.h"
#include "worksheet/saved_inputs_file.h"

int main(int argc, char** argv) {
  if (const auto information = InformationRequested(argc, argv)) {
    std::cout << *information;
    return 0;
  }
  if (!HasGraphicalDisplay()) {
    std::cerr << kNoDisplayMessage;
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quenlock"));
  QApplication::setApplicationVersion(QStringLiteral(QUENLOCK_VERSION));
  // The installed desktop entry's name, so Wayland compositors pair the windows with its icon.
  QApplication::setDesktopFileName(QStringLiteral("quenlock"));
  // Built in, so the icon shows from the build tree too; drawing it needs Qt's SVG plug-ins.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quenlock.svg")));
  DescribeControlsOfEveryWindow(application);
  BringOverEarlierSettings();

  QtDialogs dialogs;
  const Desktop desktop(
      dialogs, {SavedInputsPath(), DesktopSamplesLibraryPath(), [] { QApplication::quit(); }});
  desktop.Worksheet().show();
  return QApplication::exec();
}
