// The CSV row of a rejected case: its message in the last cell.

#include "cases/csv_rows.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvRow, ARejectedCaseKeepsItsMessageOnOneLineAndPrintable) {
  struct Row {
    const char* why;
    std::string error;
    std::string cell;
  };
  const Row rows[] = {
      {"each run of line breaks is one space",
       "INPUT ERROR\r(  X :  abc  )\r\rEnter numeric data only.",
       "INPUT ERROR (  X :  abc  ) Enter numeric data only."},
      {"none at either end", "\r\nfirst\rlast\r", "first last"},
      {"control bytes escaped as the report shows them", "echo \x1b[2J\xff", "echo \\x1B[2J\\xFF"},
      {"a message with a comma is quoted", "x, y\r", "\"x, y\""},
  };
  // The job's texts are empty; only the error set on each AnalysedCase shapes the last cell.
  const CaseJob job{3, "A", {}, ""};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    AnalysedCase analysed;
    analysed.error = row.error;
    const auto line = CsvRow(job, analysed, LimitsChoice::TwoSided);
    ASSERT_TRUE(line.has_value());
    // The message cell is taken as what follows the last ",," in the row, so the cell before the
    // message must be empty.
    EXPECT_EQ(line->substr(line->rfind(",,") + 2), row.cell);
  }
}

}  // namespace
