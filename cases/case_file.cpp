/*
 * Reads a CSV file of cases one line at a time. ReadHeader must run first: it skips blank lines
 * and a leading kUtf8Bom, then fixes the Layout that maps each named column to its field index.
 * Next then skips blank lines and hands each remaining line to RowFrom, which splits it and picks
 * fields by that layout. A header of exactly case_x,case_y or id,case_x,case_y is taken as is; any
 * other header must name a control column and is placed column by column. lineNumber_ counts every
 * line read, blank ones included, so messages point at the file's own lines.
 */
#include "cases/case_file.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One line's fields, or nothing when a quote is left open or text follows a closing quote.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line) {
  // Starting with one empty field means an empty line gives one empty field, and "a,,b" gives
  // three.
  std::vector<std::string> fields(1);
  bool quoted = false;
  bool afterQuote = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
        afterQuote = true;
      }
    } else if (c == ',') {
      fields.emplace_back();
      afterQuote = false;
    } else if (afterQuote) {
      return std::nullopt;
    } else if (c == '"' && fields.back().empty()) {
      quoted = true;
    } else {
      fields.back() += c;
    }
  }
  // A line that ends inside quotes is refused, because a field cannot continue on the next line.
  if (quoted) return std::nullopt;
  return fields;
}

void DropCarriageReturn(std::string& line) {
  // getline splits at LF only, so a CRLF line keeps its CR; dropping it makes both line ends read
  // alike.
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// A line of spaces and tabs only holds nothing, however it looks in an editor.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string::npos; }

// "sample" counts as a control column alongside the statistic names in kControlColumns.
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
  // Every slot starts at -1 for absent; the last member is the header's width, which every row
  // must then match.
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
    // Any name that matches no slot is refused, including the empty name a trailing comma leaves.
    if (slot == nullptr) return "unknown column '" + name + "'";
    if (*slot >= 0) return "the column '" + name + "' appears twice";
    *slot = static_cast<int>(i);
  }
  // Once every name is placed, the case scores must both be present whatever else is given.
  if (layout.caseX < 0 || layout.caseY < 0)
    return std::string("the header needs case_x and case_y");
  // Statistics are all or nothing, while sample alone is allowed: id,case_x,case_y,sample counts
  // none and passes.
  const auto given = std::count_if(layout.controls.begin(), layout.controls.end(),
                                   [](int column) { return column >= 0; });
  if (given != 0 && given != kControlColumnCount)
    return std::string("the header needs all six of mean_x, sd_x, mean_y, sd_y, t and n, or none");
  return std::nullopt;
}

}  // namespace

std::optional<CaseFileError> CaseFileReader::ReadHeader() {
  std::string line;
  do {
    // A file that is empty or holds only blank lines has no header.
    if (!std::getline(in_, line)) return CaseFileError{"the file is empty; it needs a header line"};
    ++lineNumber_;
    DropCarriageReturn(line);
    // The marker is dropped only from the file's first line, so a blank first line leaves it on
    // the next.
    if (lineNumber_ == 1 && line.starts_with(kUtf8Bom)) line.erase(0, kUtf8Bom.size());
  } while (IsBlank(line));
  const auto header = SplitCsvLine(line);
  const std::string where = "line " + std::to_string(lineNumber_) + ": ";
  if (header == std::vector<std::string>{"case_x", "case_y"}) {
    layout_ = Layout{};
  } else if (header == std::vector<std::string>{"id", "case_x", "case_y"}) {
    layout_ = Layout{0, 1, 2, {-1, -1, -1, -1, -1, -1}, -1, 3};
  } else if (!header || !NamesRowControls(*header)) {
    return CaseFileError{where + "the header must be case_x,case_y or id,case_x,case_y"};
  } else if (auto fault = ReadControlsHeader(*header, layout_)) {
    return CaseFileError{where + *fault};
  }
  return std::nullopt;
}

std::optional<CaseRow> CaseFileReader::Next() {
  std::string line;
  while (std::getline(in_, line)) {
    ++lineNumber_;
    DropCarriageReturn(line);
    // Blank lines are counted but not returned, so a row's line number still matches the file.
    if (!IsBlank(line)) return RowFrom(lineNumber_, line);
  }
  return std::nullopt;
}

CaseRow CaseFileReader::RowFrom(int lineNumber, std::string_view line) const {
  CaseRow row;
  row.lineNumber = lineNumber;
  const auto fields = SplitCsvLine(line);
  const auto expected = static_cast<std::size_t>(layout_.columns);
  // A faulty row carries only its line number and fault, so the caller can report it and go on.
  if (!fields) {
    row.fault = "a quoted field is not closed properly";
    return row;
  }
  if (fields->size() != expected) {
    row.fault =
        "expected " + std::to_string(expected) + " fields, found " + std::to_string(fields->size());
    return row;
  }
  // A column the layout lacks (-1) reads as an empty string; a file without id gives every row an
  // empty id.
  const auto field = [&fields](int column) {
    return column >= 0 ? (*fields)[static_cast<std::size_t>(column)] : std::string();
  };
  row.id = field(layout_.id);
  row.caseX = field(layout_.caseX);
  row.caseY = field(layout_.caseY);
  for (int k = 0; k < kControlColumnCount; ++k) row.controls.stats[k] = field(layout_.controls[k]);
  row.controls.sample = field(layout_.sample);
  return row;
}

// True only when neither a sample name nor any statistic is given.
bool RowControls::Empty() const {
  return sample.empty() && std::all_of(stats.begin(), stats.end(),
                                       [](const std::string& text) { return text.empty(); });
}

// Quotes only when needed, doubling inner quotes: a"b becomes "a""b", which SplitCsvLine reads
// back as a"b.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}
