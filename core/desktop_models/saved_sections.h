#pragma once
// The grid and matrix sections of the saved-inputs file, which follow the inputs section when the
// template's options are on, and the counts that tell the reader how long they are.

#include <stdexcept>
#include <string>
#include <vector>

#include "desktop_models/correlation_matrix.h"
#include "desktop_models/saved_inputs_format.h"

// A field whose text should be a whole number and is not; what() is the error box's text.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The grid's headings name six data columns; a thousand rows is far beyond any table typed by
// hand, and keeps a damaged file from asking for an absurd grid.
inline constexpr int kMaxGridCols = 6;
inline constexpr int kMaxGridRows = 1000;

// The text as a 32-bit whole number: leading blanks, an optional sign and decimal digits. Throws
// EConvertError("'<text>' is not a valid integer value") for anything else.
int WholeNumberValue(const std::string& text);

struct GridSize {
  int cols = 0;
  int rows = 0;
};

// The grid's dimensions from the texts of fields 1 and 2. Throws EConvertError for a text that
// is not a whole number and EInOutError for a count the grid cannot hold.
GridSize SavedGridSize(const std::string& colsText, const std::string& rowsText);

// The matrix order from field 8's text, 0 to kCorrMatrixOrder; throws like SavedGridSize.
int SavedMatrixOrder(const std::string& text);

// cells[row][col - 1] for the data columns; each cell's saved text and one blank, row by row.
std::string ComposeGridSection(const std::vector<std::vector<std::string>>& cells);

// The lower triangle of the leading block, diagonal included, row by row, each entry " %1.3f".
std::string ComposeMatrixSection(const CorrelationMatrix& matrix, int order);

// Reads the triangle back column by column into the upper triangle: the k-th value written from
// [i][j] lands in [j][i]. The diagonal becomes 1 whatever the file holds.
void ReadMatrixSection(SavedNumberReader& reader, int order, CorrelationMatrix& matrix);
