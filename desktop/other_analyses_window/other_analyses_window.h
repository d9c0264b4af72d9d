#pragma once
// The "Other analyses..." window: one score, the difference between two scores, their
// standardized difference and the regression with r given, each against a control sample typed
// in or taken from the library. Compute shows the report and a picture of the control
// distribution with the case in it, and sends the report, with its summary sentence, to the
// results viewer. Enter computes and Escape closes, as in the other windows; a report whose
// entries have changed since is marked out of date; the picture can be saved. Everything but the
// widgets lives in OtherAnalysesModel (desktop_models/).
// The picture is drawn by plot/distribution_chart.*, which the results viewer's plot shares.

#include <QWidget>
#include <array>
#include <string>

#include "desktop_models/other_analyses_model.h"
#include "desktop_models/signal.h"

class Dialogs;
class QButtonGroup;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class ReportLog;

struct OtherAnalysesSetup {
  std::string samplesLibraryPath;  // read only when it exists; the window never creates it
  ReportLog* reports = nullptr;    // where Compute puts each report
  QWidget* viewer = nullptr;       // shown once a report is there
};

class OtherAnalysesWindow : public QWidget {
  Q_OBJECT

 public:
  OtherAnalysesWindow(Dialogs& dialogs, OtherAnalysesSetup setup, QWidget* parent = nullptr);

  // Reads the library again, keeping the chosen sample when it is still there.
  void ReloadSamples();
  const OtherAnalysesModel& Model() const { return model_; }

 protected:
  // Enter computes, or presses the focused button; Escape closes the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Each named as it is here (a field by its key), so that tests and screen readers find it.
  QComboBox* cboAnalysis = nullptr;
  QComboBox* cboSample = nullptr;
  QComboBox* cboSide = nullptr;
  QGroupBox* grpLimits = nullptr;
  QGroupBox* grpTail = nullptr;
  QPlainTextEdit* memoNotes = nullptr;
  QPushButton* cmdCompute = nullptr;
  QPushButton* cmdResults = nullptr;
  QPushButton* cmdClose = nullptr;
  QLabel* lblOutOfDate = nullptr;
  QPlainTextEdit* memoReport = nullptr;
  QChartView* chartView = nullptr;
  QPushButton* cmdSavePicture = nullptr;
  QStatusBar* statusBar = nullptr;  // says where a saved picture went

  QLineEdit* Field(CaseField field) const { return fields_[static_cast<std::size_t>(field)]; }
  void BuildControls();
  QWidget* BuildEntries();
  QWidget* BuildChoices();
  QWidget* BuildResults();
  void ConnectHandlers();
  void ShowAnalysisFields();
  void TakeSample();
  void ShowFieldTexts();
  void Compute();
  void ShowOutcome(const OtherAnalysisOutcome& outcome);
  // Whether the report shown still fits the entries.
  void ShowReportState();
  void SavePicture();
  void Refuse(const CaseFieldRejection& rejection);
  // Brings the results viewer back with the session's reports.
  void ShowViewer();

  Dialogs& dialogs_;
  OtherAnalysesSetup setup_;
  OtherAnalysesModel model_;
  std::array<QLabel*, kCaseFieldCount> labels_{};
  std::array<QLineEdit*, kCaseFieldCount> fields_{};
  QButtonGroup* limits_ = nullptr;
  QButtonGroup* tail_ = nullptr;
  Signal<>::Connection reportsWatch_;
};
