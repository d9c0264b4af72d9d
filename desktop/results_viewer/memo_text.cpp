/*
 * Converts memo text to plain line breaks: line feeds for a selection, CR LF for a saved file.
 */
#include "results_viewer/memo_text.h"

#include <QTextCursor>

namespace {

const QChar kLineFeed = QChar('\n');
const QString kFileLineBreak = QStringLiteral("\r\n");

}  // namespace

QString PlainSelection(const QTextCursor& cursor) {
  QString text = cursor.selectedText();
  // selectedText marks each line break with U+2029.
  text.replace(QChar::ParagraphSeparator, kLineFeed);
  text.replace(QChar::LineSeparator, kLineFeed);
  return text;
}

QString SavedFileText(const QString& memoText) {
  QString text = memoText;
  return text.replace(kLineFeed, kFileLineBreak);
}
