// The numeric fields' reading of a typed comma and of a pasted number.

#include "desktop_models/number_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberCharacter, TakesACommaAsThePointAndLeavesTheRest) {
  EXPECT_EQ(NumberCharacter(','), '.');
  for (const char ch : std::string("0123456789.-+eE a")) EXPECT_EQ(NumberCharacter(ch), ch) << ch;
}

TEST(PastedNumber, DropsTheBlanksAroundAndTakesCommasAsPoints) {
  struct Row {
    const char* pasted;
    const char* expected;
  };
  const Row rows[] = {
      {"100 ", "100"},            // copied from a PDF table
      {" \t12.78\r\n", "12.78"},  // a spreadsheet cell with its line end
      {"12,78", "12.78"},
      {"1 000", "1 000"},  // a space inside is the number's own, left for the checks to refuse
      {" \r\n", ""},
      {"", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(PastedNumber(row.pasted), row.expected) << row.pasted;
}

}  // namespace
