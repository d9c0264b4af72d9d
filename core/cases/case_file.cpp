/*
 * Reads a CSV file of cases: a header picks a column Layout, then each later record is split into
 * a CaseRow by that layout. ReadHeader must come before Next, since it sets layout_, which RowFrom
 * uses for every row. Headers are tried in order: the exact two or three named columns, then any
 * header naming a control or sample column, placed by name, then a paste-style header when the
 * rule allows it. RowFault words a record's fault for this reader and for others.
 */
#include "cases/case_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cases/pasted_cases.h"

namespace {

// id,case_x,case_y: columns 0 to 2, no controls or sample, three fields a row.
constexpr CaseFileReader::Layout kIdLayout = {0, 1, 2, {-1, -1, -1, -1, -1, -1}, -1, 3};

bool IsControlColumn(const std::string& name) {
  return name == "sample" ||
         std::find(kControlColumns.begin(), kControlColumns.end(), name) != kControlColumns.end();
}

bool NamesRowControls(const std::vector<std::string>& header) {
  return std::any_of(header.begin(), header.end(), IsControlColumn);
}

// Places each named column; a message when a column is unknown, doubled or missing.
std::optional<std::string> ReadControlsHeader(const std::vector<std::string>& header,
                                              CaseFileReader::Layout& layout) {
  // Every place starts at -1, so a column the header lacks stays absent; columns is the header's
  // width, which each row must then match.
  layout = CaseFileReader::Layout{
      -1, -1, -1, {-1, -1, -1, -1, -1, -1}, -1, static_cast<int>(header.size())};
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& name = header[i];
    int* slot = nullptr;
    if (name == "id") slot = &layout.id;
    if (name == "case_x") slot = &layout.caseX;
    if (name == "case_y") slot = &layout.caseY;
    if (name == "sample") slot = &layout.sample;
    for (int k = 0; k < kControlColumnCount; ++k) {
      if (name == kControlColumns[k]) slot = &layout.controls[k];
    }
    if (slot == nullptr) return "unknown column '" + name + "'";
    // A slot already set means the name came earlier; "case_x,case_y,case_x" stops at the third
    // column.
    if (*slot >= 0) return "the column '" + name + "' appears twice";
    *slot = static_cast<int>(i);
  }
  if (layout.caseX < 0 || layout.caseY < 0)
    return std::string("the header needs case_x and case_y");
  const auto given = std::count_if(layout.controls.begin(), layout.controls.end(),
                                   [](int column) { return column >= 0; });
  // All six statistics or none: a header with mean_x and sd_x gives 2 and is refused, while one
  // with only sample gives 0 and passes.
  if (given != 0 && given != kControlColumnCount)
    return std::string("the header needs all six of mean_x, sd_x, mean_y, sd_y, t and n, or none");
  return std::nullopt;
}

}  // namespace

std::optional<CaseFileError> CaseFileReader::ReadHeader() {
  const std::optional<CsvRecord> record = csv_.Next();
  if (!record) return CaseFileError{"the file is empty; it needs a header line"};
  const std::string where = "line " + std::to_string(record->lineNumber) + ": ";
  const std::vector<std::string>& header = record->fields;
  const bool readable = record->fault == CsvFault::None;
  // The exact lists are tried first, so "case_x,case_y" takes the default layout (case_x 0, case_y
  // 1, 2 columns) under either rule.
  if (readable && header == std::vector<std::string>{"case_x", "case_y"}) {
    layout_ = Layout{};
  } else if (readable && header == std::vector<std::string>{"id", "case_x", "case_y"}) {
    layout_ = kIdLayout;
  } else if (readable && NamesRowControls(header)) {
    if (auto fault = ReadControlsHeader(header, layout_)) return CaseFileError{where + *fault};
  } else if (readable && IsPastedHeader(header)) {
    // A paste header is read by place: three columns take the id layout, two take the default.
    layout_ = header.size() == static_cast<std::size_t>(kIdLayout.columns) ? kIdLayout : Layout{};
  } else {
    return CaseFileError{where + "the header must be case_x,case_y or id,case_x,case_y"};
  }
  return std::nullopt;
}

// A header of two or three cells whose last two do not read as numbers; "ID,X,Y" passes, while
// "1,2.5,3" is left as data. The width test runs first, so header[columns - 2] is never out of
// range.
bool CaseFileReader::IsPastedHeader(const std::vector<std::string>& header) const {
  const std::size_t columns = header.size();
  return rule_ == HeaderRule::NamedOrPasted &&
         (columns == static_cast<std::size_t>(Layout{}.columns) ||
          columns == static_cast<std::size_t>(kIdLayout.columns)) &&
         NamesScoreColumns(header[columns - 2], header[columns - 1]);
}

std::optional<CaseRow> CaseFileReader::Next() {
  std::optional<CsvRecord> record = csv_.Next();
  if (!record) return std::nullopt;
  return RowFrom(std::move(*record));
}

// A faulted record returns with only its line and fault. Otherwise RowFault has checked its width
// against layout_.columns, so each placed column lies inside fields.
CaseRow CaseFileReader::RowFrom(CsvRecord record) const {
  CaseRow row;
  row.lineNumber = record.lineNumber;
  const auto& fields = record.fields;
  row.fault = RowFault(record, static_cast<std::size_t>(layout_.columns));
  if (!row.fault.empty()) return row;
  // An absent column (-1) yields an empty string, which is how a row shows it has no such value.
  const auto field = [&fields](int column) {
    return column >= 0 ? fields[static_cast<std::size_t>(column)] : std::string();
  };
  row.id = field(layout_.id);
  row.caseX = field(layout_.caseX);
  row.caseY = field(layout_.caseY);
  for (int k = 0; k < kControlColumnCount; ++k) row.controls.stats[k] = field(layout_.controls[k]);
  row.controls.sample = field(layout_.sample);
  return row;
}

bool RowControls::Empty() const {
  return sample.empty() && std::all_of(stats.begin(), stats.end(),
                                       [](const std::string& text) { return text.empty(); });
}

// A read fault takes precedence over the count. With no fault, 2 fields expected and 3 found gives
// "expected 2 fields, found 3".
std::string RowFault(const CsvRecord& record, std::size_t expectedFields) {
  switch (record.fault) {
    case CsvFault::None:
      break;
    case CsvFault::UnclosedQuote:
    case CsvFault::TextAfterQuote:
      return "a quoted field is not closed properly";
    case CsvFault::LineBreakInQuote:
      return "a quoted field holds a line break; a case takes one line";
    case CsvFault::TooLong:
      return "the line is longer than " + std::to_string(kMaxCsvRecordBytes) + " bytes";
  }
  if (record.fields.size() == expectedFields) return std::string();
  return "expected " + std::to_string(expectedFields) + " fields, found " +
         std::to_string(record.fields.size());
}
