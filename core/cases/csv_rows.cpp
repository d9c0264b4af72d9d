/*
 * Builds a batch's CSV output: a header from the CsvLayout, then one row per case with the same
 * columns in the same order. Text from a file or a person goes through PrintableText and
 * CsvTextCell. Results come from ResultColumns at full precision, and a cell a case has no value
 * for stays empty, so each row keeps the header's width.
 */
#include "cases/csv_rows.h"

#include <vector>

#include "cases/case_file.h"
#include "cases/result_columns.h"
#include "text_io/csv_writer.h"
#include "text_io/printable_text.h"
#include "text_io/text_joining.h"

namespace {

constexpr std::string_view kExactColumn = "probabilities";
constexpr std::string_view kExactValue = "exact";
constexpr std::string_view kErrorColumn = "error";
constexpr std::string_view kPairedTColumn = "paired_t";

}  // namespace

std::string_view ControlOutputColumn(int control) {
  // The discrepancy's test has a column t of its own among the results.
  return control == kFieldT - 1 ? kPairedTColumn : std::string_view(kControlColumns[control]);
}

std::string CsvHeader(const CsvLayout& layout) {
  // The first name matches the first cell CsvRow writes: the id, or the line number.
  std::vector<std::string> names = {layout.withId ? "id" : "line"};
  if (layout.withControls) {
    for (int k = 0; k < kControlColumnCount; ++k) names.emplace_back(ControlOutputColumn(k));
  }
  names.insert(names.end(), {"case_x", "case_y"});
  for (const ResultColumn& column : ResultColumns()) names.emplace_back(column.name);
  if (layout.mode == ProbabilityMode::Exact) names.emplace_back(kExactColumn);
  names.emplace_back(kErrorColumn);
  return Joined(names, ",");
}

std::string EntryText(const std::string& text) {
  // Only spaces are trimmed: "  110.034 " becomes "110.034", and an all-space entry becomes empty.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string CsvPrintableCell(std::string_view text) { return CsvTextCell(PrintableText(text)); }

std::string CsvMessageCell(std::string_view message) {
  std::string line;
  bool breaking = false;
  for (const char c : message) {
    // A run of breaks becomes one space before the next character, so "a\r\n\r\nb" gives "a b".
    // Breaks at the start or the end add nothing.
    if (c == '\n' || c == '\r') {
      breaking = true;
      continue;
    }
    if (breaking && !line.empty()) line += ' ';
    breaking = false;
    line += c;
  }
  return CsvPrintableCell(line);
}

std::optional<std::string> CsvRow(const CaseJob& job, const AnalysedCase& analysed,
                                  LimitsChoice limits, const CsvLayout& layout) {
  if (analysed.cancelled) return std::nullopt;
  // A case without results keeps its row, with empty result cells.
  const CaseResults* results = analysed.outcome.results ? &*analysed.outcome.results : nullptr;
  std::vector<std::string> cells = {layout.withId ? CsvPrintableCell(job.id)
                                                  : std::to_string(job.lineNumber)};
  // The entries as given: the number read from "110.034" may be a last place away from the
  // double nearest 110.034, and would print as 110.03400000000001. A row that could not be read
  // or whose controls could not be used has no controls to show.
  if (layout.withControls) {
    for (int k = 0; k < kControlColumnCount; ++k)
      cells.push_back(job.fault.empty() ? CsvPrintableCell(EntryText(job.texts[k])) : "");
  }
  cells.push_back(CsvPrintableCell(EntryText(job.texts[kFieldCaseX - 1])));
  cells.push_back(CsvPrintableCell(EntryText(job.texts[kFieldCaseY - 1])));
  for (const ResultColumn& column : ResultColumns())
    cells.push_back(results ? FullPrecisionText(column, *results, limits) : "");
  // "exact" is written only on rows that have results.
  if (layout.mode == ProbabilityMode::Exact) cells.emplace_back(results ? kExactValue : "");
  cells.push_back(CsvMessageCell(analysed.error));
  return Joined(cells, ",");
}
