/*
 * Tests plain-text layout and printing. LayOutText takes a text, a per-character advance function,
 * a page width and a line count per page, and its pages are compared as strings. PrintPlainText is
 * then run through a PDF printer writing into a temporary directory, and the layout it returns is
 * checked against the page count of the written file.
 */
#include "results_viewer/text_printer.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QPrinter>
#include <QTemporaryDir>

#include "support/pdf_pages.h"

namespace {

using Pages = std::vector<QStringList>;

// Each page's lines are joined with '|' inside brackets, so pages {"a","b"} and {"c"} show as
// "[a|b][c]" and an empty page as "[]"; a failed comparison then shows where lines and pages
// broke.
std::string Show(const Pages& pages) {
  std::string shown;
  for (const auto& page : pages) shown += "[" + page.join(QChar('|')).toStdString() + "]";
  return shown;
}

// Every character one unit wide, except 'W' which is four: the page width counts units.
double TestAdvance(QChar ch) { return ch == QChar('W') ? 4.0 : 1.0; }

TEST(LayOutText, BreaksLinesAndPages) {
  struct Row {
    const char* text;
    double pageWidth;
    Pages expected;
    const char* source;
  };
  const std::vector<Row> rows = {
      {"", 10, {{}}, "nothing to print still makes the one page of the job"},
      {"abc", 10, {{"abc"}}, "a last line without a line break is printed"},
      {"abc\n", 10, {{"abc"}}, "the final line break ends the line, no empty line follows"},
      {"abc\n\n", 10, {{"abc", ""}}, "an empty line keeps its place"},
      {"0123456789AB", 10, {{"0123456789", "AB"}}, "a line wider than the page continues"},
      {"0123456789", 10, {{"0123456789"}}, "a line exactly as wide as the page stays whole"},
      {"WWW", 10, {{"WW", "W"}}, "wrapping counts widths, not characters"},
      {"ab", 0.5, {{"a", "b"}}, "a page narrower than a character still advances"},
      {"a\nb\nc\nd", 10, {{"a", "b", "c"}, {"d"}}, "the fourth line does not fit on a page"},
      {"0123456789012345678901234567890",
       10,
       {{"0123456789", "0123456789", "0123456789"}, {"0"}},
       "wrapped parts fill pages like lines"},
      {"ab\tc", 10, {{"ab      c"}}, "a tab advances to column 8"},
      {"\tx", 20, {{"        x"}}, "a tab at the start of a line"},
      {"abcdefgh\tx", 20, {{"abcdefgh        x"}}, "a tab on a tab stop goes to the next one"},
      {"a\fb", 10, {{"a"}, {"b"}}, "a form feed starts a new page"},
      {"a\n\fb\n", 10, {{"a"}, {"b"}}, "a form feed at the start of a line"},
      {"\fb", 10, {{}, {"b"}}, "a leading form feed ejects an empty page"},
  };
  // At three lines per page, "a\nb\nc\nd" puts "d" on page two, and the 31 digits wrap at width 10
  // into three full lines plus "0" on a second page.
  constexpr int kLinesPerPage = 3;
  for (const Row& row : rows) {
    // A failure is labelled with the row's description, since all rows share one loop.
    SCOPED_TRACE(row.source);
    const TextLayout layout =
        LayOutText(QString::fromUtf8(row.text), TestAdvance, row.pageWidth, kLinesPerPage);
    EXPECT_EQ(Show(layout.pages), Show(row.expected));
  }
}

TEST(LayOutText, CountsPagesAndLines) {
  // Five lines at two per page fill pages of 2, 2 and 1 lines: three pages, five lines.
  const TextLayout layout = LayOutText(QStringLiteral("a\nb\nc\nd\ne"), TestAdvance, 10, 2);
  EXPECT_EQ(layout.PageCount(), 3);
  EXPECT_EQ(layout.LineCount(), 5);
}

class PrintPlainTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(PdfPath());
    // A fixed-pitch family gives every character the same advance, so wrapping here depends on
    // character counts.
    font_ = QFont(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    font_.setPointSize(8);
  }

  QString PdfPath() const { return dir_.filePath(QStringLiteral("out.pdf")); }

  QTemporaryDir dir_;
  QPrinter printer_{QPrinter::HighResolution};
  QFont font_;
};

TEST_F(PrintPlainTextTest, PrintsEveryLaidOutPage) {
  // Far more lines than any paper size holds at 8 points, yet not enough for a third page of A4.
  constexpr int kLines = 120;
  QStringList lines;
  for (int i = 0; i < kLines; ++i) lines << QStringLiteral("line %1").arg(i);
  const TextLayout layout = PrintPlainText(printer_, font_, lines.join(QChar('\n')));
  EXPECT_EQ(layout.PageCount(), 2);
  EXPECT_EQ(layout.LineCount(), kLines);
  // The written PDF must have exactly the pages the layout reports, so every laid-out page was
  // printed.
  EXPECT_EQ(PdfPageCount(PdfPath()), layout.PageCount());
  EXPECT_EQ(layout.pages[1].constLast(), lines.constLast());
}

TEST_F(PrintPlainTextTest, WrapsALongLineWithoutLosingCharacters) {
  const QString longLine = QString(400, QChar('x')) + QStringLiteral("END");
  const TextLayout layout = PrintPlainText(printer_, font_, longLine);
  ASSERT_EQ(layout.PageCount(), 1);
  EXPECT_GT(layout.LineCount(), 1);
  // Joining the wrapped parts must give back all 403 characters, so wrapping only splits the line.
  EXPECT_EQ(layout.pages[0].join(QString()), longLine);
}

TEST_F(PrintPlainTextTest, UnusablePrinterThrows) {
  // The "missing" subdirectory does not exist in the temporary directory, so the PDF cannot be
  // written and PrintPlainText must throw PrinterError.
  printer_.setOutputFileName(dir_.filePath(QStringLiteral("missing/out.pdf")));
  EXPECT_THROW(PrintPlainText(printer_, font_, QStringLiteral("text")), PrinterError);
}

}  // namespace
