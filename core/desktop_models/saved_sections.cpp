/*
 * Checks the counts that size the grid and matrix sections, then writes and reads those sections.
 * WholeNumberValue turns a field's text into an int, and CheckedCount bounds it. This makes
 * SavedGridSize and SavedMatrixOrder throw EConvertError for a bad text and EInOutError for a
 * count out of range. The grid is written cell by cell with a blank after each. The matrix's lower
 * triangle is written row by row and read back column by column through SavedNumberReader.
 */
#include "desktop_models/saved_sections.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "analysis/number_format.h"
#include "text_io/character_classes.h"

namespace {

// A cell left empty still stands for a value: the report reads it as 0. Writing nothing would
// let every later cell slide into the place before it when the file is read back.
constexpr char kEmptyCellText[] = "0";

// Accepts 0 to largest inclusive, and what names the count in the message: 7 columns against
// kMaxGridCols 6 gives "asks for 7 grid columns; the worksheet holds 0 to 6".
int CheckedCount(int value, int largest, const std::string& what) {
  if (value < 0 || value > largest)
    throw EInOutError("The saved-inputs file asks for " + std::to_string(value) + " " + what +
                      "; the worksheet holds 0 to " + std::to_string(largest));
  return value;
}

}  // namespace

int WholeNumberValue(const std::string& text) {
  const auto invalid = [&text] {
    return EConvertError("'" + text + "' is not a valid integer value");
  };
  // Only leading blanks are skipped; a trailing blank is not a digit and makes the whole text
  // invalid.
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) throw invalid();
  const bool negative = text[at] == '-';
  if (negative || text[at] == '+') ++at;
  const std::string_view digits = std::string_view(text).substr(at);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) throw invalid();
  std::int64_t magnitude = 0;
  // Digits beyond what int64 holds fail with an error here, and the 32-bit range is checked after
  // the sign is applied: "2147483648" fails, but "-2147483648" equals the int32 minimum and
  // passes.
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (error != std::errc() || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    throw invalid();
  return static_cast<int>(value);
}

GridSize SavedGridSize(const std::string& colsText, const std::string& rowsText) {
  GridSize size;
  size.cols = CheckedCount(WholeNumberValue(colsText), kMaxGridCols, "grid columns");
  size.rows = CheckedCount(WholeNumberValue(rowsText), kMaxGridRows, "grid rows");
  return size;
}

int SavedMatrixOrder(const std::string& text) {
  return CheckedCount(WholeNumberValue(text), kCorrMatrixOrder, "matrix variables");
}

std::string ComposeGridSection(const std::vector<std::vector<std::string>>& cells) {
  std::string content;
  for (const auto& row : cells) {
    for (const auto& cell : row)
      content += (cell.empty() ? kEmptyCellText : SavedFieldText(cell)) + ' ';
  }
  return content;
}

std::string ComposeMatrixSection(const CorrelationMatrix& matrix, int order) {
  std::string content;
  const int rows = std::clamp(order, 0, kCorrMatrixOrder);
  for (int i = 1; i <= rows; ++i) {
    // Row i gives entries 1..i, so order 3 writes six values: [1][1], [2][1], [2][2], [3][1],
    // [3][2], [3][3].
    for (int j = 1; j <= i; ++j) content += FormatLine(" %1.3f", {matrix[i][j]});
  }
  return content;
}

void ReadMatrixSection(SavedNumberReader& reader, int order, CorrelationMatrix& matrix) {
  const int columns = std::clamp(order, 0, kCorrMatrixOrder);
  for (int c = 1; c <= columns; ++c) {
    for (int r = 1; r <= c; ++r) {
      // Column c takes c values in the order they were written, so with order 3 the fourth value,
      // written from [3][1], lands in [1][3].
      matrix[r][c] = reader.Next();
      // The diagonal value is still read, which keeps the reader in step with the file, and is
      // then overwritten with 1.
      if (r == c) matrix[r][c] = 1.0;
    }
  }
}
