// What a screen reader says for the worksheet's controls. The fields are named by their prompts;
// the buttons are named by their captions as they stand (Compute becomes Continue), which Qt
// reads itself, and say what they do.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "accessibility/accessible_controls.h"
#include "analysis/program_identity.h"
#include "desktop_models/field_rules.h"
#include "worksheet/latin1_text.h"
#include "worksheet/numeric_edit.h"
#include "worksheet/worksheet_form.h"

void TfrmTemplate::DescribeForScreenReaders() {
  for (int index = 0; index < NumFields; ++index) {
    const QString prompt = Latin1(kFieldPrompts[index]);
    Describe(fields_[index], SpokenCaption(prompt),
             SpokenCaption(prompt) +
                 QStringLiteral(": a number of up to %1 characters").arg(kMaxInputLength));
  }
  Describe(DescripFld, QStringLiteral("About the analysis"),
           QStringLiteral("What the program computes from the entries below"));
  Describe(memoComments, SpokenCaption(Latin1(kNotesCaption)),
           QStringLiteral("Notes printed with the report, up to 250 characters"));
  Describe(grdData, QStringLiteral("Data grid"), QStringLiteral("Further data for the analysis"));
  DescribeButton(cmdCompute, "Analyses the case and shows the report in the results viewer");
  DescribeButton(btnclearData,
                 "Empties the eight fields and the notes and forgets the saved entries");
  DescribeButton(ExitBtn, "Asks whether to end the program");
  DescribeButton(btnSamples, "Opens the library of control samples (Ctrl+L)");
  DescribeButton(cmdCaseSeries,
                 "Opens the case series: many cases against one control sample (Ctrl+K)");
  DescribeButton(cmdOtherAnalyses,
                 "Opens the other analyses of a single case: one score, two scores, r given");
  DescribeButton(cmdResults, "Shows the results viewer with this session's reports");
  DescribeButton(cmdHelp, "Shows how to read a correlation matrix from a file");
  DescribeButton(cmdReturn, "Hides the guidance and shows the buttons again");
}
