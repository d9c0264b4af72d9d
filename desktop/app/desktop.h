#pragma once
// The desktop program as start-up wires it: the session's models (the analysis options, the log of
// reports and the worksheet's model, desktop_models/), the mode and the file dialogs' folders
// remembered from the last run, read in and written back whenever they change, and the two main
// windows over them, the worksheet and the results viewer, each returning to the other.

#include <QString>
#include <functional>
#include <memory>

#include "desktop_models/analysis_options.h"
#include "desktop_models/report_log.h"
#include "desktop_models/signal.h"
#include "desktop_models/template_config.h"
#include "desktop_models/worksheet_analysis.h"
#include "desktop_models/worksheet_model.h"

class Dialogs;
class QWidget;
class TfrmTemplate;
class TfrmTemplateResults;

struct DesktopSetup {
  QString savedInputsPath;
  QString samplesLibraryPath;
  std::function<void()> quitApplication;  // what a confirmed Exit does, in either window
  TemplateConfig config = {};
  WorksheetAnalyser analyse = AnalyseWorksheet;  // what the worksheet's Compute runs
};

class Desktop {
 public:
  // The worksheet loads the saved inputs as it is created; nothing is shown yet.
  Desktop(Dialogs& dialogs, DesktopSetup setup);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  QWidget& Worksheet() const;
  QWidget& Viewer() const;

 private:
  AnalysisOptions options_;
  ReportLog reports_;
  WorksheetModel worksheet_;
  Signal<>::Connection rememberMode_;
  Signal<>::Connection rememberFolders_;
  std::unique_ptr<TfrmTemplate> worksheetWindow_;
  std::unique_ptr<TfrmTemplateResults> viewerWindow_;
};
