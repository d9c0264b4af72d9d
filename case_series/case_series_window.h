#pragma once
// The case series window: many cases against one control sample, in one table. The cases come
// from typing, a spreadsheet paste or a case file; Run analyses them on every core in the
// background while the window stays responsive; the results table can be sorted, exported as the
// command line's CSV, copied for a spreadsheet or sent to the results viewer as reports.
//
// How the folder fits together:
// - case_entries_model.*: the editable table of cases (ID, X, Y).
// - series_results_model.*: the results, filled as the run hands them over.
// - case_series_window.*: the window, its buttons and the run's progress.
// - case_series_accessibility.cpp: what a screen reader says for each control.
// What the command line shares (reading case files, the analysis of each row, the CSV rows)
// lives in cases/.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/program_identity.h"
#include "cases/case_source.h"
#include "cases/pasted_cases.h"
#include "samples/control_sample.h"

class CaseEntriesModel;
class Dialogs;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;
class SeriesResultsModel;
class SeriesRun;
class ReportLog;

// What the worksheet holds at the moment of a run: fields 1-6, the chosen limits and the notes.
struct WorksheetControls {
  std::array<std::string, kSampleStatCount> stats;
  LimitsChoice limits = LimitsChoice::TwoSided;
  std::vector<std::string> notes;
};

struct CaseSeriesSetup {
  std::function<WorksheetControls()> worksheetControls;
  std::string samplesLibraryPath;  // read only when it exists; the window never creates it
  ReportLog* reports = nullptr;    // where Send reports to viewer puts them
  QWidget* viewer = nullptr;       // shown once they are there
};

class CaseSeriesWindow : public QWidget {
  Q_OBJECT

 public:
  CaseSeriesWindow(Dialogs& dialogs, CaseSeriesSetup setup, QWidget* parent = nullptr);
  ~CaseSeriesWindow() override;

  // Reads the library again, keeping the chosen sample when it is still there.
  void ReloadSamples();
  bool Running() const;
  // Whether results are shown that were neither exported nor sent to the viewer.
  bool HasUnsavedResults() const { return unsaved_; }

  CaseEntriesModel* Entries() const { return entries_; }
  SeriesResultsModel* Results() const { return results_; }
  QTableView* cases = nullptr;
  QTableView* resultsTable = nullptr;
  QComboBox* cboControls = nullptr;
  QPushButton* cmdPaste = nullptr;
  QPushButton* cmdImport = nullptr;
  QPushButton* cmdDeleteRows = nullptr;
  QPushButton* cmdClearCases = nullptr;
  QPushButton* cmdRun = nullptr;
  QPushButton* cmdCancel = nullptr;
  QProgressBar* progress = nullptr;
  QLabel* lblProgress = nullptr;
  QDoubleSpinBox* spnThreshold = nullptr;
  QLabel* lblMarked = nullptr;
  QPushButton* cmdExport = nullptr;
  QPushButton* cmdSendReports = nullptr;
  QPushButton* cmdCopyTable = nullptr;
  QPushButton* cmdClose = nullptr;

 signals:
  // A run has handed over every case it will; the results table is complete.
  void runFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void cmdPasteClick();
  void cmdImportClick();
  void cmdDeleteRowsClick();
  void cmdClearCasesClick();
  void cmdRunClick();
  void cmdCancelClick();
  void cmdExportClick();
  void cmdSendReportsClick();
  void cmdCopyTableClick();
  void UpdateProgress();
  void UpdateTitle();

 private:
  void BuildControls();
  QWidget* BuildCasesPane();
  QWidget* BuildResultsPane();
  void ConnectHandlers();
  void DescribeForScreenReaders();
  void StartRun();
  // One job per case: the window's fields 1-6 in texts, or the row's own controls.
  std::vector<CaseJob> JobsFor(const std::vector<CaseEntry>& entries,
                               const std::array<std::string, NumFields>& texts) const;
  void SetRunning(bool running);
  void UpdateMarked();
  bool MayDiscardResults(const QString& question);
  // Fields 1-6 for the run, with the library sample they came from; nothing when the chosen
  // sample is gone.
  std::optional<std::pair<std::array<std::string, kSampleStatCount>, std::optional<SampleIdentity>>>
  ChosenControls();

  Dialogs& dialogs_;
  CaseSeriesSetup setup_;
  std::vector<ControlSample> samples_;  // as the combo box lists them after its first entry
  CaseEntriesModel* entries_ = nullptr;
  SeriesResultsModel* results_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QTimer* poll_ = nullptr;
  std::shared_ptr<SeriesRun> run_;
  bool unsaved_ = false;
  // The run's cases came from a file with control columns: the results and the CSV show them.
  bool runWithControls_ = false;
};
