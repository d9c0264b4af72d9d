#pragma once
// The memo's text as the file and the printer receive it.

#include <QString>

class QTextCursor;

// The selected text with line feeds where the memo reports paragraph and line separators.
QString PlainSelection(const QTextCursor& cursor);

// The memo's text with CR LF between its lines and nothing added after the last one.
QString SavedFileText(const QString& memoText);
