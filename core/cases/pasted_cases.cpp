/*
 * Parses text pasted from a spreadsheet into case entries. Lines are split on '\n' with a trailing
 * '\r' dropped and blank ones skipped, then cells are split on tabs. The first line fixes the
 * width, two cells (X, Y) or three (ID, X, Y), and every later line must match it. A first line
 * whose score cells do not read as numbers is a header and is dropped. Any fault refuses the whole
 * paste, naming its line.
 */
#include "cases/pasted_cases.h"

#include "analysis/input_checks.h"
#include "text_io/character_classes.h"

namespace {

constexpr std::size_t kColumnsWithId = 3;
constexpr std::size_t kColumnsWithoutId = 2;

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    // With end at npos, substr takes the rest: "a\t\tb" gives three parts with an empty middle,
    // and empty text gives one empty part.
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Lines with their 1-based numbers, blank ones left out; spreadsheets end a copy with a line end.
std::vector<std::pair<int, std::string>> PastedLines(std::string_view text) {
  std::vector<std::pair<int, std::string>> lines;
  int number = 0;
  for (std::string& line : Split(text, '\n')) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsBlank(line)) lines.emplace_back(number, std::move(line));
  }
  return lines;
}

std::string ColumnsMessage(int lineNumber, std::size_t found, std::size_t expected) {
  // An expected count of 0 means no width is fixed yet, so both widths are offered.
  const std::string wanted = expected == kColumnsWithId ? "3 columns (ID, X, Y)"
                             : expected == kColumnsWithoutId
                                 ? "2 columns (X, Y)"
                                 : "3 columns (ID, X, Y) or 2 columns (X, Y)";
  return "Line " + std::to_string(lineNumber) + " of the pasted text has " + std::to_string(found) +
         (found == 1 ? " column" : " columns") + "; expected " + wanted + ", separated by tabs.";
}

CaseEntry EntryOf(std::vector<std::string>& cells) {
  // Only widths of 2 or 3 reach here; with 3 the scores start one cell past the id.
  const std::size_t first = cells.size() == kColumnsWithId ? 1 : 0;
  CaseEntry entry;
  if (first == 1) entry.id = std::move(cells[0]);
  entry.caseX = std::move(cells[first]);
  entry.caseY = std::move(cells[first + 1]);
  return entry;
}

}  // namespace

bool NamesScoreColumns(std::string_view caseX, std::string_view caseY) {
  // A blank cell does not read as a number, so a header with empty score cells still counts as a
  // header.
  return !ReadsAsNumber(caseX) && !ReadsAsNumber(caseY);
}

bool ReadsAsNumber(std::string_view text) {
  return !IsBlank(text) && !ParseNumber(text).inputError;
}

std::variant<std::vector<CaseEntry>, PasteRefusal> ParsePastedCases(std::string_view text) {
  const auto lines = PastedLines(text);
  if (lines.empty()) return PasteRefusal{"There are no cases to paste."};
  std::vector<CaseEntry> entries;
  std::size_t columns = 0;
  for (const auto& [number, line] : lines) {
    std::vector<std::string> cells = Split(line, '\t');
    if (columns == 0 && cells.size() != kColumnsWithId && cells.size() != kColumnsWithoutId)
      return PasteRefusal{ColumnsMessage(number, cells.size(), 0)};
    if (columns != 0 && cells.size() != columns)
      return PasteRefusal{ColumnsMessage(number, cells.size(), columns)};
    const bool first = columns == 0;
    columns = cells.size();
    CaseEntry entry = EntryOf(cells);
    // Only the first line may be a header; a later line with text scores is kept and left to the
    // field checks.
    if (!(first && NamesScoreColumns(entry.caseX, entry.caseY)))
      entries.push_back(std::move(entry));
  }
  // A paste of only a header, such as "X\tY", ends here.
  if (entries.empty()) return PasteRefusal{"There are no cases to paste, only a header line."};
  return entries;
}
