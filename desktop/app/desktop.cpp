/*
 * Builds the session's models and both main windows, and keeps two choices across runs in the
 * program's settings. The constructor reads the remembered probability mode and the dialogs'
 * folders into the models before it subscribes to their changes, so restoring them is not written
 * straight back; each later change rewrites its setting at once. The worksheet window is handed
 * the viewer, and a confirmed Exit in the viewer calls the setup's quit function when there is
 * one.
 */
#include "app/desktop.h"

#include "app/program_settings.h"
#include "dialogs/dialogs.h"
#include "results_viewer/results_viewer.h"
#include "worksheet/worksheet_form.h"

namespace {

const QString kExactProbabilitiesKey = QStringLiteral("report/exactProbabilities");

// A missing key reads as false, so a first run starts in the default mode.
ProbabilityMode RememberedMode() {
  return ProgramSettings()->value(kExactProbabilitiesKey, false).toBool()
             ? ProbabilityMode::Exact
             : ProbabilityMode::Default;
}

void RememberMode(ProbabilityMode mode) {
  ProgramSettings()->setValue(kExactProbabilitiesKey, mode == ProbabilityMode::Exact);
}

QString FolderKey(FileKind kind) {
  return QStringLiteral("folders/") + QString::fromUtf8(FileKindKey(kind));
}

// A kind with no stored key reads back as an empty folder.
void RestoreFolders(FolderMemory& folders) {
  const auto settings = ProgramSettings();
  for (const FileKind kind : kFileKinds)
    folders.SetFolder(kind, settings->value(FolderKey(kind)).toString().toStdString());
}

// An empty folder removes its key rather than storing an empty string; RestoreFolders reads a
// missing key as empty, so both give the same result.
void RememberFolders(const FolderMemory& folders) {
  const auto settings = ProgramSettings();
  for (const FileKind kind : kFileKinds) {
    const std::string folder = folders.Folder(kind);
    if (folder.empty())
      settings->remove(FolderKey(kind));
    else
      settings->setValue(FolderKey(kind), QString::fromStdString(folder));
  }
}

}  // namespace

// options_ is declared before worksheet_, so it is already constructed when the worksheet model is
// given it.
Desktop::Desktop(Dialogs& dialogs, DesktopSetup setup) : worksheet_(setup.config, options_) {
  options_.SetMode(RememberedMode());
  rememberMode_ = options_.OnChange([this] { RememberMode(options_.Mode()); });
  RestoreFolders(dialogs.Folders());
  // The lambda keeps a reference to the dialogs' folder memory, so the Dialogs object must outlive
  // this Desktop.
  rememberFolders_ =
      dialogs.Folders().OnChange([&folders = dialogs.Folders()] { RememberFolders(folders); });
  worksheetWindow_ =
      std::make_unique<TfrmTemplate>(dialogs, worksheet_, reports_,
                                     WorksheetSetup{setup.savedInputsPath, setup.quitApplication,
                                                    setup.samplesLibraryPath, setup.analyse});
  viewerWindow_ = std::make_unique<TfrmTemplateResults>(dialogs, reports_, options_);
  worksheetWindow_->SetResultsViewer(viewerWindow_.get());
  // quit may be empty in a default setup; calling an empty std::function would throw, hence the
  // check.
  QObject::connect(viewerWindow_.get(), &TfrmTemplateResults::exitConfirmed,
                   [quit = setup.quitApplication] {
                     if (quit) quit();
                   });
}

Desktop::~Desktop() = default;

QWidget& Desktop::Worksheet() const { return *worksheetWindow_; }

QWidget& Desktop::Viewer() const { return *viewerWindow_; }
