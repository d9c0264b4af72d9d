// What a screen reader says for the case series window's controls. The buttons keep the names Qt
// reads from their captions and say what they do; the two tables, which have no label beside
// them, are named here. The combo box and the threshold are named by their labels, as the
// accessibility module names every window's labelled inputs.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "accessibility/accessible_controls.h"
#include "case_series_window/case_series_window.h"

void CaseSeriesWindow::DescribeForScreenReaders() {
  Describe(cases, QStringLiteral("Cases"),
           QStringLiteral("The cases to run: ID, X and Y, and the control sample of a case file's "
                          "row that brings its own"));
  Describe(resultsTable, QStringLiteral("Results"),
           QStringLiteral("One row a case: the command line's CSV columns at the report's "
                          "precision, and a message for a case that did not run"));
  Describe(progress, QStringLiteral("Progress"), QStringLiteral("Cases analysed so far"));
  cboControls->setAccessibleDescription(
      QStringLiteral("The control sample for every case that brings none of its own"));
  spnThreshold->setAccessibleDescription(
      QStringLiteral("Cases whose one-tailed p lies below this are marked in the results"));
  DescribeButton(cmdPaste, "Adds the cases copied from a spreadsheet (Ctrl+V in the table)");
  DescribeButton(cmdImport, "Adds the cases of a case file, with any controls of their own");
  DescribeButton(cmdDeleteRows, "Removes the selected cases from the table");
  DescribeButton(cmdClearCases, "Removes every case from the table, after asking");
  DescribeButton(cmdRun, "Analyses every case in the background");
  DescribeButton(cmdCancel, "Stops the run; the cases done are kept");
  DescribeButton(cmdExport, "Saves the results as the command line's CSV file");
  DescribeButton(cmdSendReports, "Appends each case's report to the results viewer");
  DescribeButton(cmdCopyTable, "Copies the results table for a spreadsheet");
  DescribeButton(cmdResults, "Shows the results viewer with this session's reports");
  DescribeButton(cmdClose, "Closes the window, asking first if results would be lost");
  // Whatever is left unnamed (the labelled inputs) is named now, so a window shown before the
  // application watches windows is spoken too.
  DescribeControls(this);
}
