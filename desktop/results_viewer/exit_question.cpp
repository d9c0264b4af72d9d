/*
 * Asks before the program ends; when the log holds reports never kept whole, it adds a warning and
 * asks through ConfirmDiscard instead of Confirm.
 */
#include "results_viewer/exit_question.h"

#include <QString>

#include "desktop_models/report_log.h"
#include "dialogs/dialogs.h"

namespace {

const QString kExitQuestion = QStringLiteral("Exit from program?");
const QString kUnkeptReports = QStringLiteral(
    "\r\rThe reports in the results viewer have not been saved or printed; they are lost on exit.");

}  // namespace

bool ConfirmExit(Dialogs& dialogs, QWidget* parent, const ReportLog& reports) {
  if (reports.HasUnkeptReports())
    return dialogs.ConfirmDiscard(parent, kExitQuestion + kUnkeptReports);
  return dialogs.Confirm(parent, kExitQuestion);
}
