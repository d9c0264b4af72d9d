#pragma once
// The output window: a view of the session's ReportLog (desktop_models/). Each report the log gains
// is added to the memo; what the user types in the memo goes back to the log, so the log's text is
// always the memo's. From here the user reads, edits, saves, clears or prints the collected
// reports, exports them, goes back to the worksheet or ends the program. Printing lays the text
// out with TextPrinter (results_viewer/text_printer.h); every box, the save dialog, the printer and
// the clipboard come through Dialogs. The "Report options..." menu works on the latest report still
// in the log, whichever analysis wrote it, and its Exact probabilities item is the program's
// AnalysisOptions' mode.

#include <QFont>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <optional>

#include "desktop_models/folder_memory.h"
#include "desktop_models/signal.h"

class AnalysisOptions;
class Dialogs;
class QAction;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class ReportLog;

class TfrmTemplateResults : public QMainWindow {
  Q_OBJECT

 public:
  TfrmTemplateResults(Dialogs& dialogs, ReportLog& reports, AnalysisOptions& options,
                      QWidget* parent = nullptr);

 signals:
  // Return to Worksheet was pressed; the window has already hidden itself.
  void returnToWorksheet();
  // Exit was confirmed; the program's entry quits the application on it.
  void exitConfirmed();
  // The user ticked or cleared Exact probabilities; the options hold the new mode.
  void probabilityModeChosen();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void cmdSaveOutputClick();
  void cmdClearResultsClick();
  void cmdReturnClick();
  void cmdExitClick();
  void mnuPrintClick();
  void mnuPrintSelectionClick();
  void mnuCopySummaryClick();
  void mnuShowPlotClick();
  void mnuSaveAsPdfClick();
  void mnuSaveAsHtmlClick();

 private:
  void FormCreate();
  void FormShow();
  void BuildMenu();
  void BuildReportMenu();
  // The manual (F1) and the About box.
  void BuildHelpMenu();
  QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                       void (TfrmTemplateResults::*handler)());
  void BuildControls();
  // Lays the controls out over a client area of the given size.
  void PlaceControls(QSize client);
  // The memo shows the log, and hands the user's edits to it.
  void FollowLog();
  void ShowAppended(const std::string& text);
  void TakeEdit(int position, int removed, int added);
  // Items that act on the latest report are available only while the log holds one.
  void EnableReportItems();
  // False when the user cancelled the print dialog.
  bool PrintText(const QString& text);
  QFont PrintFont() const;
  // The path the user chose for an export, or nothing when the dialog was cancelled.
  std::optional<QString> AskExportPath(FileKind kind, const QString& proposedName);

  Dialogs& dialogs_;
  ReportLog& reports_;
  AnalysisOptions& options_;
  QString lastSavePath_;
  bool showingLog_ = false;  // set while the memo changes to show the log
  Signal<const std::string&>::Connection appendWatch_;
  Signal<>::Connection clearWatch_;
  Signal<>::Connection changeWatch_;
  Signal<>::Connection optionsWatch_;
  QFrame* Panel1 = nullptr;
  QPlainTextEdit* memoResults = nullptr;
  QFrame* Panel2 = nullptr;
  QPushButton* cmdSaveOutput = nullptr;
  QPushButton* cmdClearResults = nullptr;
  QPushButton* cmdReturn = nullptr;
  QPushButton* cmdExit = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuPrintSelection = nullptr;
  QAction* mnuCopySummary = nullptr;
  QAction* mnuShowPlot = nullptr;
  QAction* mnuSaveAsPdf = nullptr;
  QAction* mnuSaveAsHtml = nullptr;
  QAction* mnuPlotsInPdf = nullptr;          // checked: Save as PDF adds each report's plot
  QAction* mnuExactProbabilities = nullptr;  // checked: analyses run in exact mode
};
