#include "cases/case_file.h"

#include <optional>
#include <vector>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One line's fields, or nothing when a quote is left open or text follows a closing quote.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line) {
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
  if (quoted) return std::nullopt;
  return fields;
}

void DropCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// A line of spaces and tabs only holds nothing, however it looks in an editor.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string::npos; }

CaseRow RowFrom(int lineNumber, std::string_view line, bool hasId) {
  CaseRow row;
  row.lineNumber = lineNumber;
  const auto fields = SplitCsvLine(line);
  const std::size_t expected = hasId ? 3 : 2;
  if (!fields) {
    row.fault = "a quoted field is not closed properly";
  } else if (fields->size() != expected) {
    row.fault =
        "expected " + std::to_string(expected) + " fields, found " + std::to_string(fields->size());
  } else {
    const std::size_t first = hasId ? 1 : 0;
    if (hasId) row.id = (*fields)[0];
    row.caseX = (*fields)[first];
    row.caseY = (*fields)[first + 1];
  }
  return row;
}

}  // namespace

std::optional<CaseFileError> CaseFileReader::ReadHeader() {
  std::string line;
  do {
    if (!std::getline(in_, line)) return CaseFileError{"the file is empty; it needs a header line"};
    ++lineNumber_;
    DropCarriageReturn(line);
    if (lineNumber_ == 1 && line.starts_with(kUtf8Bom)) line.erase(0, kUtf8Bom.size());
  } while (IsBlank(line));
  const auto header = SplitCsvLine(line);
  if (header == std::vector<std::string>{"case_x", "case_y"}) {
    hasId_ = false;
  } else if (header == std::vector<std::string>{"id", "case_x", "case_y"}) {
    hasId_ = true;
  } else {
    return CaseFileError{"line " + std::to_string(lineNumber_) +
                         ": the header must be case_x,case_y or id,case_x,case_y"};
  }
  return std::nullopt;
}

std::optional<CaseRow> CaseFileReader::Next() {
  std::string line;
  while (std::getline(in_, line)) {
    ++lineNumber_;
    DropCarriageReturn(line);
    if (!IsBlank(line)) return RowFrom(lineNumber_, line, hasId_);
  }
  return std::nullopt;
}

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
