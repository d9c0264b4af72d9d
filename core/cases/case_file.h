#pragma once
// Reading a CSV file of cases: a header of case_x,case_y or id,case_x,case_y, then one case per
// line, read as text_io/csv_reader.h reads CSV. A quoted field that holds a line break makes one
// row with a fault, the lines up to its closing quote included.
//
// A file may also carry each row's own control sample: the six columns mean_x, sd_x, mean_y,
// sd_y, t and n, or a column sample naming one in the library, or both. Such a header names its
// columns in any order, case_x and case_y among them, id if wanted.

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "descriptions/analyses.h"
#include "text_io/csv_reader.h"

inline constexpr int kControlColumnCount = 6;

// A row's own control sample as the file gives it: the six statistics, a library sample's name,
// both or neither; empty where the file has no such columns or the row leaves them empty.
struct RowControls {
  std::array<std::string, kControlColumnCount> stats;
  std::string sample;

  bool Empty() const;
  bool operator==(const RowControls&) const = default;
};

struct CaseRow {
  int lineNumber = 0;  // 1-based line in the file
  std::string id;
  std::string caseX;
  std::string caseY;
  RowControls controls;
  std::string fault;  // why the line could not be split into its fields; empty when it could
};

struct CaseFileError {
  std::string message;
};

// Which first lines are a header. Named: only the column names above. NamedOrPasted: also a
// header a paste of cases would take, two or three columns (ID, X, Y) whose score columns are
// named by text of any kind, the columns then read by their places.
enum class HeaderRule { Named, NamedOrPasted };

// Reads the file one line at a time, so that a file of any length needs the memory of one row.
class CaseFileReader {
 public:
  explicit CaseFileReader(std::istream& in, HeaderRule rule = HeaderRule::Named)
      : csv_(in, false), rule_(rule) {}

  // Reads the header, after any blank lines; the error when it is missing or not one the rule
  // takes.
  // Line numbers count every line of the file.
  std::optional<CaseFileError> ReadHeader();
  bool HasId() const { return layout_.id >= 0; }
  // The header has the six control columns or the sample column.
  bool HasRowControls() const { return HasControlColumns() || HasSampleColumn(); }
  bool HasControlColumns() const { return layout_.controls[0] >= 0; }
  bool HasSampleColumn() const { return layout_.sample >= 0; }
  // The next row, or nothing at the end. Blank lines are skipped. A line that cannot be split is
  // a row with its fault, so the caller can report it and go on with the others.
  std::optional<CaseRow> Next();

  // Each column's place in a row; -1 for a column the file does not have.
  struct Layout {
    int id = -1;
    int caseX = 0;
    int caseY = 1;
    std::array<int, kControlColumnCount> controls{-1, -1, -1, -1, -1, -1};
    int sample = -1;
    int columns = 2;
  };

 private:
  CaseRow RowFrom(CsvRecord record) const;

  bool IsPastedHeader(const std::vector<std::string>& header) const;

  CsvReader csv_;
  HeaderRule rule_;
  Layout layout_;
};

// The six control columns' names, in the worksheet's order of fields 1-6.
inline constexpr std::array<const char*, kControlColumnCount> kControlColumns = {
    kWorksheetFieldKeys[0].data(), kWorksheetFieldKeys[1].data(), kWorksheetFieldKeys[2].data(),
    kWorksheetFieldKeys[3].data(), kWorksheetFieldKeys[4].data(), kWorksheetFieldKeys[5].data()};

// Why a record cannot be a row of expectedFields fields, as the messages about a file of cases
// word it; empty when it can.
std::string RowFault(const CsvRecord& record, std::size_t expectedFields);
