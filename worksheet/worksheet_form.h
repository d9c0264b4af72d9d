#pragma once
// The worksheet: the program's main window, where the control sample's summary statistics and the
// case's two scores are typed into eight numeric fields (NumericEdit) and Compute turns them into a
// report in the results viewer.
//
// How the folder fits together:
// - template_config.h: the template's configuration and the state its handlers share.
// - worksheet_layout.cpp: the controls, their places and settings; worksheet_form.*: creation,
//   showing, Exit, Clear Data and the notes memo; worksheet_saved_inputs.cpp: LoadPreviousData and
//   SaveCurrentData; worksheet_compute.cpp: the Compute button; worksheet_case_series.cpp: the
//   Case series... button, which opens the case series window (case_series/).
// - worksheet_grid.cpp and worksheet_help.cpp: the template's options, the data grid and the
//   guidance on matrix files; saved_sections.*: their sections of the saved-inputs file;
//   matrix_help_texts.h: the guidance's texts.
// - keystroke_checks.*, numeric_edit.*: what typing into the numeric fields may do.
// - saved_inputs_format.*, restored_text.*: the saved-inputs file's content, free of any window;
//   saved_inputs_file.*: its place on disk and the reading and replacing of it.
// - worksheet_samples.cpp: the Samples... button, which opens the library's dialog
//   (sample_window/) and takes a sample from it.
// - radio_group.*, text_limit.*, latin1_text.h: small helpers the form is built from.
// Every handler runs through RunGuarded, so errors reach the error box and the program goes on.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/program_identity.h"
#include "analysis/sample_identity.h"
#include "samples/control_sample.h"
#include "worksheet/template_config.h"

class CaseSeriesWindow;
class Dialogs;
class NumericEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class RadioGroup;
class SavedNumberReader;
class TemplateSections;
class TfrmTemplateResults;

struct WorksheetSetup {
  TemplateConfig config;    // assigned by FormCreate
  QString savedInputsPath;  // the saved-inputs file; loading, saving and Clear Data share it
  std::function<void()> quitApplication;  // what a confirmed Exit does
  QString samplesLibraryPath = {};  // the library of control samples the Samples... button opens
};

class TfrmTemplate : public QWidget {
  Q_OBJECT

 public:
  TfrmTemplate(Dialogs& dialogs, WorksheetSetup setup, QWidget* parent = nullptr);
  ~TfrmTemplate() override;

  // The viewer is created after the worksheet; Compute writes into it and it returns here.
  void SetResultsViewer(TfrmTemplateResults* viewer);

  void LoadPreviousData();
  void SaveCurrentData();
  // Fits the grid to GridCols and GridRows, centres it and places its headings.
  void SizeGrid();

  const TemplateState& State() const { return state_; }
  // Field k, 1-based, as the template numbers them.
  NumericEdit* InputField(int k) const { return fields_.at(k - 1); }
  QLabel* InputLabel(int k) const { return labels_.at(k - 1); }

  QPlainTextEdit* DescripFld = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* lblComments = nullptr;
  QPlainTextEdit* memoComments = nullptr;
  QFrame* Panel1 = nullptr;
  RadioGroup* RadioGroup1 = nullptr;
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
  QPushButton* btnSamples = nullptr;
  QPushButton* cmdHelp = nullptr;
  QGroupBox* pnlHelp = nullptr;
  QPlainTextEdit* memoHelp = nullptr;
  QLabel* Labelx = nullptr;
  QLabel* Label9 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void cmdComputeClick();
  void btnclearDataClick();
  void ExitBtnClick();
  void DescripFldChange();
  void cmdHelpClick();
  void cmdReturnClick();
  void cmdCaseSeriesClick();
  void btnSamplesClick();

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

  void FormCreate();
  void FormShow();
  void ApplyInputVisibility();
  void memoCommentsEnter();
  void memoCommentsExit();
  void memoCommentsKeyUp(int key);

  void FormActivate();
  void grdDataExit();
  void txtInput1Exit();
  void WatchFocus(QWidget* old, QWidget* now);
  void ShapeGrid();
  void EmptyGridCells();
  void SetGridCurrentCell(int col, int row);
  std::vector<std::vector<std::string>> GridCellTexts() const;
  void LoadSavedSections();
  void LoadGridSection(SavedNumberReader& reader);
  void LoadMatrixSection(SavedNumberReader& reader);

  void Compute();
  // The notes memo's lines, as a report lists them.
  std::vector<std::string> NotesLines() const;
  // On the GUI thread between the checks and the analysis: the matrix step, saving the inputs and
  // the report's grid and matrix sections. false when the matrix form was left.
  bool PrepareAnalysis(TemplateSections& sections);
  void FocusField(int k);
  void ReadInputsSection(SavedNumberReader& reader);
  std::array<std::string, NumFields> FieldTexts() const;
  void UseSample(const ControlSample& sample);
  // The sample last taken by Use, while fields 1-6 still hold its texts unchanged.
  std::optional<SampleIdentity> SampleInFields() const;

  Dialogs& dialogs_;
  WorksheetSetup setup_;
  TemplateState state_;
  TfrmTemplateResults* viewer_ = nullptr;
  QPointer<CaseSeriesWindow> caseSeries_;  // while open; it deletes itself when closed
  std::array<NumericEdit*, NumFields> fields_{};
  std::array<QLabel*, NumFields> labels_{};
  struct UsedSample {
    std::array<std::string, kSampleStatCount> stats;  // fields 1-6 as Use filled them
    SampleIdentity identity;
  };
  std::optional<UsedSample> usedSample_;
  // The application-wide focus signal: ended in the destructor, since QObject would end it only
  // after QWidget's destructor has moved the focus off children that are being deleted, calling
  // WatchFocus on what is by then no longer a worksheet.
  QMetaObject::Connection focusWatch_;
};
