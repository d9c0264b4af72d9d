// The grid and matrix sections of the saved-inputs file and the counts that size them.

#include <gtest/gtest.h>

#include <clocale>
#include <optional>

#include "desktop_models/saved_sections.h"

namespace {

// Each row's text goes through WholeNumberValue. A row with a value must convert to exactly that
// number. A row holding nullopt must throw EConvertError quoting the text unchanged, e.g. "2.5"
// gives "'2.5' is not a valid integer value". Leading blanks are accepted but a trailing blank is
// refused.
TEST(WholeNumberValueTest, AcceptsSignedDigitsAndRefusesEverythingElse) {
  struct Row {
    const char* text;
    std::optional<int> value;  // nullopt: refused
    const char* source;
  };
  const Row rows[] = {
      {"4", 4, "a restored count"},
      {"  -12", -12, "leading blanks and a sign"},
      {"+7", 7, "a plus sign"},
      {"2147483647", 2147483647, "the largest 32-bit value"},
      {"2147483648", std::nullopt, "one beyond a 32-bit value"},
      {"99999999999999999999999", std::nullopt, "beyond any integer type"},
      {"", std::nullopt, "an empty field"},
      {"-", std::nullopt, "a sign alone"},
      {"2.5", std::nullopt, "a fraction"},
      {"1E6", std::nullopt, "exponent notation of a restored value"},
      {"4 ", std::nullopt, "a trailing blank"},
      {"+-3", std::nullopt, "two signs"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    if (row.value) {
      EXPECT_EQ(WholeNumberValue(row.text), *row.value);
      // Accepted rows skip the refusal branch, so they never reach the try.
      continue;
    }
    try {
      WholeNumberValue(row.text);
      // Reached only when nothing was thrown; an exception of another type escapes the catch and
      // fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("'") + row.text + "' is not a valid integer value");
    }
  }
}

// The first three lines show the bounds are accepted: 6 columns, 1000 rows, 0 rows and matrix
// order 20. The table shows that one step past either end raises EInOutError naming the count and
// the range.
TEST(SavedSectionSizeTest, CountsBeyondWhatTheWorksheetHoldsAreRefused) {
  EXPECT_EQ(SavedGridSize("6", "1000").cols, kMaxGridCols);
  EXPECT_EQ(SavedGridSize("0", "0").rows, 0);
  EXPECT_EQ(SavedMatrixOrder("20"), kCorrMatrixOrder);
  struct Row {
    const char* cols;
    const char* rows;
    const char* matrix;
    const char* message;
  };
  const Row rows[] = {
      {"7", "1", nullptr,
       "The saved-inputs file asks for 7 grid columns; the worksheet holds 0 to 6"},
      {"-1", "1", nullptr,
       "The saved-inputs file asks for -1 grid columns; the worksheet holds 0 to 6"},
      {"2", "1001", nullptr,
       "The saved-inputs file asks for 1001 grid rows; the worksheet holds 0 to 1000"},
      {nullptr, nullptr, "21",
       "The saved-inputs file asks for 21 matrix variables; the worksheet holds 0 to 20"},
      {nullptr, nullptr, "-2",
       "The saved-inputs file asks for -2 matrix variables; the worksheet holds 0 to 20"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    try {
      // Matrix rows leave cols and rows null and grid rows leave matrix null, so a non-null matrix
      // text picks the check to run.
      if (row.matrix)
        SavedMatrixOrder(row.matrix);
      else
        SavedGridSize(row.cols, row.rows);
      ADD_FAILURE() << "accepted";
    } catch (const EInOutError& error) {
      EXPECT_EQ(std::string(error.what()), row.message);
    }
  }
}

TEST(GridSectionTest, EveryCellKeepsItsPlaceWhenReadBack) {
  // An empty cell would otherwise vanish between two blanks and move every later value.
  const std::string content = ComposeGridSection({{"1.5", ""}, {"1 000", "-"}, {"x", ".25"}});
  // Each cell is followed by one blank; "" and "-" are written as 0 and the blank inside "1 000"
  // is dropped, while "x" is written as typed.
  EXPECT_EQ(content, "1.5 0 1000 0 x .25 ");
  // The reader gets only the text before "x", so it sees just the four numbers; reading them back
  // in order proves the zeros kept the empty cells' places.
  SavedNumberReader reader(content.substr(0, content.find('x')));
  for (double expected : {1.5, 0.0, 1000.0, 0.0}) EXPECT_EQ(reader.Next(), expected);
}

TEST(MatrixSectionTest, LowerTriangleWrittenAndReadBackMirroredWithUnitDiagonal) {
  // The C locale makes the three-decimal output use a point, which the expected text depends on.
  std::setlocale(LC_ALL, "C");
  CorrelationMatrix written{};
  written[1][1] = written[2][2] = 1.0;
  written[3][3] = 0.98765;  // the reader puts 1 on the diagonal whatever the file says
  written[2][1] = 0.5;
  written[3][1] = -0.25;
  written[3][2] = 0.1234;  // three decimals are kept
  const std::string content = ComposeMatrixSection(written, 3);
  // Row i of the lower triangle contributes columns 1 to i, each value with a leading blank and
  // three decimals: 1.000 | 0.500 1.000 | -0.250 0.123 0.988.
  EXPECT_EQ(content, " 1.000 0.500 1.000 -0.250 0.123 0.988");

  CorrelationMatrix read{};
  SavedNumberReader reader(content);
  // Values land in the upper triangle ([1][2], [1][3], [2][3]) as three-decimal numbers with 1 on
  // the diagonal, so 0.988 becomes 1.0 and 0.1234 arrives as 0.123.
  ReadMatrixSection(reader, 3, read);
  CorrelationMatrix expected{};
  expected[1][1] = expected[2][2] = expected[3][3] = 1.0;
  expected[1][2] = 0.5;
  expected[1][3] = -0.25;
  expected[2][3] = 0.123;
  EXPECT_EQ(read, expected);

  // Orders beyond the matrix are cut to its size instead of reaching past it.
  EXPECT_EQ(ComposeMatrixSection(written, kCorrMatrixOrder + 5).size(),
            ComposeMatrixSection(written, kCorrMatrixOrder).size());
}

}  // namespace
