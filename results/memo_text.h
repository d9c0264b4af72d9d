#pragma once
// The memo's text as the file and the printer receive it.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QTextCursor;

// The selected text with line feeds where the memo reports paragraph and line separators.
QString PlainSelection(const QTextCursor& cursor);

// A report's lines as the memo takes them.
QStringList ReportLines(const std::vector<std::string>& lines);

// The memo's text with CR LF between its lines and nothing added after the last one.
QString SavedFileText(const QString& memoText);
