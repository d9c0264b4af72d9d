/*
 * Checks the two text conversions behind the results memo. One turns the memo's line feeds into CR
 * LF for a saved file; the other reads a selection back with plain line feeds between its lines.
 * Both are table-driven, and the rows show that no line break is added or dropped at either end.
 */
#include "results_viewer/memo_text.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

TEST(SavedFileText, PutsCrLfBetweenLinesOnly) {
  struct Row {
    const char* memo;
    const char* file;
    const char* source;
  };
  const std::vector<Row> rows = {
      {"", "", "an empty memo gives an empty file"},
      {"a", "a", "nothing after the last line"},
      {"a\nb", "a\r\nb", "lines separated by CR LF"},
      {"a\n\nb\n", "a\r\n\r\nb\r\n", "empty lines and a typed final break are the user's text"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(SavedFileText(QString::fromUtf8(row.memo)), QString::fromUtf8(row.file));
  }
}

TEST(PlainSelection, GivesLineFeedsBetweenSelectedLines) {
  struct Row {
    int start;
    int end;
    const char* expected;
    const char* source;
  };
  // Positions count characters of "one\ntwo\nthree", line breaks included.
  const std::vector<Row> rows = {
      {0, 3, "one", "part of one line"},
      {2, 9, "e\ntwo\nt", "across two line breaks"},
      {4, 8, "two\n", "a whole line with its break"},
  };
  QPlainTextEdit memo;
  memo.setPlainText(QStringLiteral("one\ntwo\nthree"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // In "one\ntwo\nthree", positions 2 to 9 take 'e', a break, "two", a break and 't', giving
    // "e\ntwo\nt". QTextCursor's own selectedText would give U+2029 paragraph separators in place
    // of those breaks.
    QTextCursor cursor(memo.document());
    cursor.setPosition(row.start);
    cursor.setPosition(row.end, QTextCursor::KeepAnchor);
    EXPECT_EQ(PlainSelection(cursor), QString::fromUtf8(row.expected));
  }
}

}  // namespace
