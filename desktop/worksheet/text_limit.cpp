/*
 * Trims a memo's text after each insertion that pushes it over its limit, and counts its wrapped
 * lines.
 */
#include "worksheet/text_limit.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

void LimitTextLength(QPlainTextEdit* memo, int maxLength) {
  QObject::connect(memo->document(), &QTextDocument::contentsChange, memo,
                   [memo, maxLength](int position, int, int added) {
                     const int excess = memo->toPlainText().size() - maxLength;
                     // Deletions never trim, and the removal below re-enters this handler with
                     // nothing added, which stops there.
                     if (excess <= 0 || added <= 0) return;
                     // Drop the newest characters: the tail of what was just inserted.
                     const int end = position + added;
                     QTextCursor cursor(memo->document());
                     // Limit 250, 10 pasted at 100 giving 253: excess 3, so characters 107 to 110
                     // go.
                     cursor.setPosition(end - std::min(excess, added));
                     cursor.setPosition(end, QTextCursor::KeepAnchor);
                     cursor.removeSelectedText();
                   });
}

int VisibleLineCount(const QPlainTextEdit& memo) {
  int lines = 0;
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    // A block not yet laid out still counts as one line.
    lines += (layout && layout->lineCount() > 0) ? layout->lineCount() : 1;
  }
  return lines;
}
