#pragma once
// The case series window: many cases against one control sample, in one table. The cases come
// from typing, a spreadsheet paste or a case file; Run analyses them on every core in the
// background while the window stays responsive; the results table can be sorted, exported as the
// command line's CSV, copied for a spreadsheet or sent to the results viewer as reports. Results
// that no longer fit the cases, the control sample, the limits or the mode are marked out of
// date, and taking them anywhere asks first.
//
// How the folder fits together:
// - case_entries_model.*: the editable table of cases (ID, X, Y).
// - series_results_model.*: the results, filled as the run hands them over.
// - case_series_window.*: the window, its buttons and the run's progress; what it runs and keeps
//   is its CaseSeriesController (desktop_models/).
// - case_series_accessibility.cpp: what a screen reader says for each control.
// What the command line shares (reading case files, the analysis of each row, the CSV rows)
// lives in cases/.

#include <QString>
#include <QWidget>
#include <memory>

#include "desktop_models/signal.h"

class CaseEntriesModel;
class CaseSeriesController;
class Dialogs;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;
class ReportLog;
class SeriesResultsModel;
class WorksheetModel;

struct CaseSeriesSetup {
  // Fields 1-6, the limits, the mode and the notes of every run are the worksheet's at its start.
  WorksheetModel& worksheet;
  ReportLog& reports;          // where Send reports to viewer puts them
  QString samplesLibraryPath;  // read only when it exists; the window never creates it
  QWidget* viewer = nullptr;   // shown once the reports are there
};

class CaseSeriesWindow : public QWidget {
  Q_OBJECT

 public:
  CaseSeriesWindow(Dialogs& dialogs, const CaseSeriesSetup& setup, QWidget* parent = nullptr);
  ~CaseSeriesWindow() override;

  // Reads the library again, keeping the chosen sample when it is still there.
  void ReloadSamples();

 signals:
  // A run has handed over every case it will; the results table is complete.
  void runFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape closes the window (asking first, as the close box does, when results would be lost).
  void keyPressEvent(QKeyEvent* event) override;
  // Tab at the cases table's last cell, and Ctrl+Tab anywhere in it, move on to the next control.
  bool eventFilter(QObject* watched, QEvent* event) override;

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
  // Brings the results viewer back with the session's reports.
  void cmdResultsClick();
  void UpdateProgress();

 private:
  void BuildControls();
  QWidget* BuildCasesPane();
  QWidget* BuildResultsPane();
  void ConnectHandlers();
  void DescribeForScreenReaders();
  void ShowSamples();
  // The title, and whether the results shown are out of date.
  void ShowState();
  void StartRun();
  void SetRunning(bool running);
  void UpdateMarked();
  // The figures every row shares go above the table, out of its columns.
  void ShowSharedFigures();
  // Each column as wide as its contents, but a refused row's message wraps in a column of modest
  // width, its row as tall as the message needs, so that the results beside it stay in view.
  void FitColumns();
  bool MayDiscardResults(const QString& question);
  // Results out of date go somewhere only after the user agrees.
  bool MayTakeResults(const QString& action);

  Dialogs& dialogs_;
  ReportLog& reports_;
  QWidget* viewer_;
  std::unique_ptr<CaseSeriesController> series_;
  Signal<>::Connection seriesWatch_;
  Signal<>::Connection reportsWatch_;
  CaseEntriesModel* entries_ = nullptr;
  SeriesResultsModel* results_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QTimer* poll_ = nullptr;
  QTableView* cases = nullptr;
  QLabel* lblShared = nullptr;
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
  QLabel* lblOutOfDate = nullptr;
  QDoubleSpinBox* spnThreshold = nullptr;
  QLabel* lblMarked = nullptr;
  QLabel* lblLegend = nullptr;
  QPushButton* cmdExport = nullptr;
  QPushButton* cmdSendReports = nullptr;
  QPushButton* cmdCopyTable = nullptr;
  QPushButton* cmdResults = nullptr;
  QPushButton* cmdClose = nullptr;
};
