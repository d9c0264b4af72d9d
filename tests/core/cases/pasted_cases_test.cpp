/*
 * Tests ParsePastedCases, which turns tab-separated text into CaseEntry rows of ID, X and Y, or
 * into a PasteRefusal carrying a message. The first table covers text it accepts: headers, both
 * line ends, two or three columns, blank lines and text in score cells. The second covers text it
 * refuses, with the exact message each refusal gives.
 */
#include "cases/pasted_cases.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<CaseEntry>;

// what names the row in the failure trace, text is the pasted text and expected the entries it
// should give.
struct PasteRow {
  const char* what;
  std::string text;
  Entries expected;
};

TEST(ParsePastedCases, ReadsWhatSpreadsheetsPut) {
  // Going by these rows, a first line whose score cells are both text ("ID X Y", "case_x case_y")
  // is a header, but one with a number in a score cell ("A1 n/a 80") is a case.
  const PasteRow rows[] = {
      {"ID, X and Y with a header and a final line end",
       "ID\tX\tY\nA1\t110\t80\nA2\t95\t91\n",
       {{"A1", "110", "80"}, {"A2", "95", "91"}}},
      {"no header, Windows line ends",
       "A1\t110\t80\r\nA2\t95\t91\r\n",
       {{"A1", "110", "80"}, {"A2", "95", "91"}}},
      {"two columns, no ID", "110\t80\n95.5\t-3\n", {{"", "110", "80"}, {"", "95.5", "-3"}}},
      {"two columns under a header", "case_x\tcase_y\n110\t80", {{"", "110", "80"}}},
      {"blank lines skipped",
       "\nA1\t110\t80\n\n \t \nA2\t95\t91\n\n",
       {{"A1", "110", "80"}, {"A2", "95", "91"}}},
      {"text in a score cell keeps the row as typed",
       "A1\t110\t80\nA2\tabc\t91\n",
       {{"A1", "110", "80"}, {"A2", "abc", "91"}}},
      {"a first line with one score as text is a case, not a header",
       "A1\tn/a\t80\n",
       {{"A1", "n/a", "80"}}},
      {"empty cells stay empty", "A1\t\t80\n", {{"A1", "", "80"}}},
  };
  for (const PasteRow& row : rows) {
    SCOPED_TRACE(row.what);
    const auto parsed = ParsePastedCases(row.text);
    // The streamed message is evaluated only when the assertion fails, when the variant holds a
    // PasteRefusal, so std::get does not throw here.
    ASSERT_TRUE(std::holds_alternative<Entries>(parsed)) << std::get<PasteRefusal>(parsed).message;
    EXPECT_EQ(std::get<Entries>(parsed), row.expected);
  }
}

TEST(ParsePastedCases, RefusesAWrongCountOfColumnsSayingWhatWasExpected) {
  const std::pair<std::string, std::string> rows[] = {
      {"A1\t110\t80\nA2\t95\n",
       "Line 2 of the pasted text has 2 columns; expected 3 columns (ID, X, Y), separated by "
       "tabs."},
      {"110\t80\n\n95\t91\t7\n",
       "Line 3 of the pasted text has 3 columns; expected 2 columns (X, Y), separated by tabs."},
      {"A1 110 80\n",
       "Line 1 of the pasted text has 1 column; expected 3 columns (ID, X, Y) or 2 columns (X, "
       "Y), separated by tabs."},
      {"a\tb\tc\td\n",
       "Line 1 of the pasted text has 4 columns; expected 3 columns (ID, X, Y) or 2 columns (X, "
       "Y), separated by tabs."},
      {"", "There are no cases to paste."},
      {"\r\n \n", "There are no cases to paste."},
      {"ID\tX\tY\n", "There are no cases to paste, only a header line."},
  };
  for (const auto& [text, message] : rows) {
    SCOPED_TRACE(text);
    const auto parsed = ParsePastedCases(text);
    ASSERT_TRUE(std::holds_alternative<PasteRefusal>(parsed));
    EXPECT_EQ(std::get<PasteRefusal>(parsed).message, message);
  }
}

}  // namespace
