// CSV read and written as case files and samples files use it.

#include <gtest/gtest.h>

#include <sstream>

#include "text_io/csv_reader.h"
#include "text_io/csv_writer.h"

namespace {

// line is where the record starts in the text, counting blank and joined lines.
struct Expected {
  int line;
  std::vector<std::string> fields;  // checked only for records without a fault
  CsvFault fault = CsvFault::None;
};

// Collects records until Next returns none; a record with a fault is still returned, with its line
// and fault.
std::vector<CsvRecord> ReadAll(const std::string& text, bool spanLines, std::size_t limit) {
  std::istringstream in(text);
  CsvReader reader(in, spanLines, limit);
  std::vector<CsvRecord> records;
  while (auto record = reader.Next()) records.push_back(std::move(*record));
  return records;
}

TEST(CsvReader, SplitsRecordsAsCaseAndSamplesFilesNeed) {
  struct Row {
    const char* why;
    std::string text;
    bool spanLines;
    std::vector<Expected> expected;
    // The limit is in bytes and defaults to kMaxCsvRecordBytes.
    std::size_t limit = kMaxCsvRecordBytes;
  };
  // The first long row's line 'abcdefghijkl,m' is 14 bytes, over 10; in the spanning row each line
  // is 7 bytes with its quote, under 10, but the record of both passes it.
  constexpr std::size_t kShort = 10;  // a limit short enough to reach in a test
  const Row rows[] = {
      {"plain fields, LF and CRLF line ends",
       "a,b\r\nc,d\n",
       false,
       {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"quotes around commas and doubled quotes",
       "\"Smith, J.\",\"say \"\"hi\"\"\"\n",
       false,
       {{1, {"Smith, J.", "say \"hi\""}}}},
      {"a quote inside an unquoted field is a character",
       "5\" tall,ab\"c\n",
       false,
       {{1, {"5\" tall", "ab\"c"}}}},
      {"empty fields and a last empty one",
       ",,\n\"\",x\n",
       false,
       {{1, {"", "", ""}}, {2, {"", "x"}}}},
      {"blank lines of spaces and tabs are skipped but counted",
       "\n \t\na\n\n",
       false,
       {{3, {"a"}}}},
      {"a byte order mark at the start is dropped",
       "\xEF\xBB\xBFname,n\n",
       false,
       {{1, {"name", "n"}}}},
      {"a carriage return inside a line is a character", "a\rb,c\n", false, {{1, {"a\rb", "c"}}}},
      {"no line end at the end of the text", "a,b", false, {{1, {"a", "b"}}}},
      {"text after a closing quote spoils that line only",
       "\"a\"b,c\nd\n",
       false,
       {{1, {}, CsvFault::TextAfterQuote}, {2, {"d"}}}},
      {"a quote left open runs to the end of the text when fields stay on one line",
       "\"a,b\nc\n",
       false,
       {{1, {}, CsvFault::UnclosedQuote}}},
      {"a quoted line break refuses its record only, the lines it joins included",
       "\"A\nB\",110,80\nC,110,80\n",
       false,
       {{1, {}, CsvFault::LineBreakInQuote}, {3, {"C", "110", "80"}}}},
      {"a quoted CRLF and several joined lines make one refused record",
       "id,x\r\n\"A\r\n\r\nB\",1\r\nC,2\r\n",
       false,
       {{1, {"id", "x"}}, {2, {}, CsvFault::LineBreakInQuote}, {5, {"C", "2"}}}},
      {"a quoted field may span lines, CRLF read as LF",
       "\"one\r\ntwo\",x\ny\n",
       true,
       {{1, {"one\ntwo", "x"}}, {3, {"y"}}}},
      {"a quote left open runs to the end of the text",
       "a\n\"b\nc\n",
       true,
       {{1, {"a"}}, {2, {}, CsvFault::UnclosedQuote}}},
      {"a line longer than the limit",
       "abcdefghijkl,m\nok\n",
       false,
       {{1, {}, CsvFault::TooLong}, {2, {"ok"}}},
       kShort},
      {"a record whose lines together pass the limit",
       "\"abcdef\nghijkl\"\nok\n",
       true,
       {{1, {}, CsvFault::TooLong}, {3, {"ok"}}},
       kShort},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const auto records = ReadAll(row.text, row.spanLines, row.limit);
    // Sizes are checked first so the indexing below stays in range.
    ASSERT_EQ(records.size(), row.expected.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
      EXPECT_EQ(records[k].lineNumber, row.expected[k].line);
      EXPECT_EQ(records[k].fault, row.expected[k].fault);
      if (row.expected[k].fault == CsvFault::None) {
        EXPECT_EQ(records[k].fields, row.expected[k].fields);
      }
    }
  }
}

// Texts that a spreadsheet would run as formulas are written after a single quote; numbers and
// other texts as they are. Every one reads back as itself.
TEST(CsvWriter, GuardsFormulasQuotesWhereNeededAndReadsBack) {
  struct Row {
    std::string text;
    std::string cell;
  };
  // Signed numbers are not guarded, '-0.25' and '+5' stay, while '-2+3' and a lone '-' are. A text
  // that already starts with quotes gets one more only where what follows would be guarded, so '=x
  // is written ''=x while 'quoted and '-5 stay.
  const Row rows[] = {
      {"plain", "plain"},
      {"Smith, J.", "\"Smith, J.\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"=SUM(A1:A9)", "'=SUM(A1:A9)"},
      {"+cmd", "'+cmd"},
      {"-2+3", "'-2+3"},
      {"@import", "'@import"},
      {"\tx", "'\tx"},
      {"=1,2", "\"'=1,2\""},
      {"-0.25", "-0.25"},
      {"+5", "+5"},
      {"-1.5e-05", "-1.5e-05"},
      {"-", "'-"},
      {"'quoted", "'quoted"},
      {"'=x", "''=x"},
      {"''@x", "'''@x"},
      {"'-5", "'-5"},
      {"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(CsvTextCell(row.text), row.cell);
    // The first record is read and dropped; the ',end' after the cell keeps an empty cell a field
    // of its own, giving two fields.
    std::istringstream in("first\n" + row.cell + ",end\n");
    // spanLines is on, so the quoted 'two\nlines' reads back with its line break.
    CsvReader reader(in, true);
    reader.Next();
    const auto record = reader.Next();
    ASSERT_TRUE(record.has_value());
    ASSERT_EQ(record->fields.size(), 2u);
    // WithoutFormulaGuard takes back the quote the writer added; a text like 'quoted, which got
    // none, is returned unchanged.
    EXPECT_EQ(WithoutFormulaGuard(record->fields[0]), row.text);
  }
}

}  // namespace
