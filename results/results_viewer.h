#pragma once
// The output window. The worksheet appends each report's lines to the memo, shows this window and
// hides itself; from here the user reads, edits, saves, clears or prints the collected reports,
// goes back to the worksheet or ends the program. Printing lays the text out with TextPrinter
// (results/text_printer.h); every box, the save dialog, the printer and the clipboard come through
// Dialogs. Beside the text the window keeps the values behind each report it was given, so the
// "Report options..." menu can summarise the latest report.

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "outputs/reported_case.h"

class Dialogs;
class QAction;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class TfrmTemplateResults : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmTemplateResults(Dialogs& dialogs, QWidget* parent = nullptr);

  // Adds the lines after whatever the memo already holds.
  void AppendLines(const QStringList& lines);
  // Adds a report's lines and keeps the values they were written from.
  void AppendReport(const QStringList& lines, const ReportedCase& reported);
  // True when the memo holds at least one line (an empty memo holds none).
  bool HasLines() const;
  // The user's choice, remembered between runs, of analysing in exact mode.
  bool ExactProbabilities() const;

  QPlainTextEdit* memoResults = nullptr;

 signals:
  // Return to Worksheet was pressed; the window has already hidden itself.
  void returnToWorksheet();
  // Exit was confirmed; the program's entry quits the application on it.
  void exitConfirmed();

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
  QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                       void (TfrmTemplateResults::*handler)());
  // Items that act on the latest report are available only while the window holds one.
  void EnableReportItems();
  void BuildControls();
  void PrintText(const QString& text);
  QFont PrintFont() const;
  // The path the user chose for an export, or nothing when the dialog was cancelled.
  std::optional<QString> AskExportPath(const QString& proposedName);

  Dialogs& dialogs_;
  QString lastSavePath_;
  std::vector<ReportedCase> reports_;  // in the order their reports were appended
  QFrame* Panel1 = nullptr;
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
  QAction* mnuExactProbabilities = nullptr;  // checked: Compute analyses in exact mode
};
