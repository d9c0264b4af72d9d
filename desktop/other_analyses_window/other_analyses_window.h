#pragma once
// The "Other analyses..." window: one score, the difference between two scores, their
// standardized difference and the regression with r given, each against a control sample typed
// in or taken from the library. Compute shows the report and a picture of the control
// distribution with the case in it, and sends the report, with its summary sentence, to the
// results viewer. Everything but the widgets lives in OtherAnalysesModel (desktop_models/).
//
// How the folder fits together:
// - other_analyses_window.*: the window, its fields and buttons.
// - distribution_chart.*: the picture of the control distribution and the case.

#include <QWidget>
#include <array>
#include <string>

#include "desktop_models/other_analyses_model.h"

class Dialogs;
class QButtonGroup;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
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

 private:
  // Each named as it is here (a field by its key), so that tests and screen readers find it.
  QComboBox* cboAnalysis = nullptr;
  QComboBox* cboSample = nullptr;
  QComboBox* cboSide = nullptr;
  QGroupBox* grpLimits = nullptr;
  QGroupBox* grpTail = nullptr;
  QPlainTextEdit* memoNotes = nullptr;
  QPushButton* cmdCompute = nullptr;
  QPushButton* cmdClose = nullptr;
  QPlainTextEdit* memoReport = nullptr;
  QChartView* chartView = nullptr;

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
  void Refuse(const CaseFieldRejection& rejection);

  Dialogs& dialogs_;
  OtherAnalysesSetup setup_;
  OtherAnalysesModel model_;
  std::array<QLabel*, kCaseFieldCount> labels_{};
  std::array<QLineEdit*, kCaseFieldCount> fields_{};
  QButtonGroup* limits_ = nullptr;
  QButtonGroup* tail_ = nullptr;
};
