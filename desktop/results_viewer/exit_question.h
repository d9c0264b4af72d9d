#pragma once
// The question both main windows ask before the program ends. When the session's reports were
// never saved or printed whole, it says so and No becomes the default answer.

class Dialogs;
class QWidget;
class ReportLog;

bool ConfirmExit(Dialogs& dialogs, QWidget* parent, const ReportLog& reports);
