#pragma once
// The worksheet: the program's main window, where the control sample's summary statistics and the
// case's two scores are typed into eight numeric fields (NumericEdit) and Compute turns them into a
// report in the session's ReportLog, which the results viewer shows. The window is a view of a
// WorksheetModel (desktop_models/): what the user types goes to the model, and what the model holds
// is what the window shows.
//
// How the folder fits together:
// - worksheet_layout.cpp: the controls, their places and settings; worksheet_form.*: creation,
//   showing, Exit, Clear Data, the notes memo and keeping the controls and the model in step;
//   worksheet_saved_inputs.cpp: LoadPreviousData and SaveCurrentData; worksheet_compute.cpp: the
//   Compute button; worksheet_case_series.cpp: the Case series... button, which opens the case
//   series window (case_series_window/); worksheet_results.cpp: the Results... button, the way
//   back to the session's reports.
// - worksheet_grid.cpp and worksheet_help.cpp: the template's options, the data grid and the
//   guidance on matrix files; matrix_help_texts.h: the guidance's texts.
// - keystroke_checks.*, numeric_edit.*: what typing into the numeric fields may do.
// - saved_inputs_file.*: the saved-inputs file's place on disk and the reading and replacing of
//   it; its content is the model's.
// - off_thread_run.*: the analysis on a worker thread while the window keeps painting.
// - worksheet_samples.cpp: the Samples... button, which opens the library's dialog
//   (samples_dialog/) and takes a sample from it.
// - radio_group.*, text_limit.*, latin1_text.h: small helpers the form is built from.
// Every handler runs through RunGuarded, so errors reach the error box and the program goes on.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "analysis/program_identity.h"
#include "desktop_models/signal.h"
#include "desktop_models/worksheet_analysis.h"

class CaseSeriesWindow;
class OtherAnalysesWindow;
class Dialogs;
struct FieldRejection;
class NumericEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class RadioGroup;
class ReportLog;
class TfrmTemplateResults;
class WorksheetModel;

struct WorksheetSetup {
  QString savedInputsPath;  // the saved-inputs file; loading, saving and Clear Data share it
  std::function<void()> quitApplication;         // what a confirmed Exit does
  QString samplesLibraryPath = {};               // the library of control samples the windows read
  WorksheetAnalyser analyse = AnalyseWorksheet;  // what Compute runs
};

class TfrmTemplate : public QWidget {
  Q_OBJECT

 public:
  // The model's saved inputs are loaded here, as the window is created.
  TfrmTemplate(Dialogs& dialogs, WorksheetModel& model, ReportLog& reports, WorksheetSetup setup,
               QWidget* parent = nullptr);
  ~TfrmTemplate() override;

  // The viewer is created after the worksheet; Compute shows it and it returns here.
  void SetResultsViewer(TfrmTemplateResults* viewer);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private slots:
  void cmdComputeClick();
  void btnclearDataClick();
  void ExitBtnClick();
  void DescripFldChange();
  void cmdHelpClick();
  void cmdReturnClick();
  void cmdCaseSeriesClick();
  void btnSamplesClick();
  void cmdOtherAnalysesClick();
  void cmdResultsClick();

 private:
  void BuildControls();
  void BuildInputs();
  void BuildGridControls();
  void BuildHelpControls();
  // Names from the prompts the fields stand beside, descriptions of what each button does.
  void DescribeForScreenReaders();
  void BuildButtons();
  void SetTabOrder();
  void ConnectHandlers();
  // What the user types goes to the model; what the model holds is shown.
  void FollowModel();
  void ShowModel();

  void FormCreate();
  void FormShow();
  void ApplyInputVisibility();
  void memoCommentsEnter();
  void memoCommentsExit();
  void memoCommentsKeyUp(int key);

  void LoadPreviousData();
  void SaveCurrentData();
  // Fits the grid to the model's columns and rows, centres it and places its headings.
  void SizeGrid();
  void FormActivate();
  void grdDataExit();
  void txtInput1Exit();
  void WatchFocus(QWidget* old, QWidget* now);
  void ShapeGrid();
  void ShowGridCells();
  void SetGridCurrentCell(int col, int row);

  // The results viewer in the worksheet's place, as after a Compute.
  void ShowViewer();
  // Results... is available while the viewer holds anything to read.
  void FollowReports();

  void Compute();
  // The analysis off the GUI thread and its report into the log, shown in the viewer.
  void AnalyseAndReport(const WorksheetAnalysis& analysis);
  // After the probability mode was changed in the viewer: when the latest report is the latest
  // Compute's, asks whether to compute it again in the new mode.
  void OfferRecompute();
  // false when the matrix form was left by Return to Worksheet.
  bool RunMatrixStepIfUsed();
  void ShowRejection(const FieldRejection& rejection);
  void FocusField(int k);
  NumericEdit* InputField(int k) const { return fields_.at(static_cast<std::size_t>(k - 1)); }
  QLabel* InputLabel(int k) const { return labels_.at(static_cast<std::size_t>(k - 1)); }

  Dialogs& dialogs_;
  WorksheetModel& model_;
  ReportLog& reports_;
  WorksheetSetup setup_;
  TfrmTemplateResults* viewer_ = nullptr;
  // The latest Compute's request and its results, which tell its report in the log.
  struct LastCompute {
    WorksheetAnalysis analysis;
    CaseResults results;
  };
  std::optional<LastCompute> lastCompute_;
  QPointer<CaseSeriesWindow> caseSeries_;        // while open; it deletes itself when closed
  QPointer<OtherAnalysesWindow> otherAnalyses_;  // likewise
  Signal<>::Connection modelWatch_;
  Signal<>::Connection optionsWatch_;
  Signal<>::Connection reportsWatch_;

  QPlainTextEdit* DescripFld = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* lblComments = nullptr;
  QPlainTextEdit* memoComments = nullptr;
  QFrame* Panel1 = nullptr;
  RadioGroup* RadioGroup1 = nullptr;
  std::array<NumericEdit*, NumFields> fields_{};
  std::array<QLabel*, NumFields> labels_{};
  QTableWidget* grdData = nullptr;
  QLabel* lblGridColumnsTitle = nullptr;
  QLabel* lblItems = nullptr;
  std::array<QLabel*, 6> lblCol{};
  QFrame* pan1 = nullptr;
  QPushButton* cmdReturn = nullptr;
  QPushButton* cmdCompute = nullptr;
  QPushButton* btnclearData = nullptr;
  QPushButton* ExitBtn = nullptr;
  QPushButton* cmdCaseSeries = nullptr;
  QPushButton* cmdOtherAnalyses = nullptr;
  QPushButton* cmdResults = nullptr;
  QPushButton* btnSamples = nullptr;
  QPushButton* cmdHelp = nullptr;
  QGroupBox* pnlHelp = nullptr;
  QPlainTextEdit* memoHelp = nullptr;
  QLabel* Labelx = nullptr;
  QLabel* Label9 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  // The application-wide focus signal: ended in the destructor, since QObject would end it only
  // after QWidget's destructor has moved the focus off children that are being deleted, calling
  // WatchFocus on what is by then no longer a worksheet.
  QMetaObject::Connection focusWatch_;
};
