/*
 * Builds the CSV header and rows for a batch of single cases from one fixed table of result cells,
 * so the header and the rows list the same columns in the same order. A row starts with the id or
 * the line number, then the analysis's fields as typed, the tail for one score only, then each
 * result cell, and ends with the error message. A case with no typed entries or no results leaves
 * those cells empty.
 */
#include "other_analyses/single_case_csv.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/number_format.h"
#include "cases/case_file.h"
#include "cases/csv_rows.h"
#include "text_io/text_joining.h"

namespace {

// With its error bound, so that the cell prints only the digits the bound leaves certain.
using Value = std::optional<BoundedValue>;

// A result column: its header name and how to pick its value from the results; an empty value
// prints as an empty cell.
struct ResultCell {
  const char* name;
  std::function<Value(const SingleCaseResults&)> value;
};

// Built once on first use. Its order is the column order of both the header and every row, so a
// result column is added only here.
const std::array<ResultCell, 10>& ResultCells() {
  static const std::array<ResultCell, 10> cells = {{
      {"t",
       [](const SingleCaseResults& r) -> Value {
         return BoundedValue{r.t, r.errors.t};
       }},
      {"df",
       [](const SingleCaseResults& r) -> Value {
         // df is exact, so its error bound is 0.
         return BoundedValue{ExtendedReal(r.df), 0};
       }},
      {"p_one_tailed", [](const SingleCaseResults& r) -> Value { return r.pOneTailed; }},
      {"p_two_tailed", [](const SingleCaseResults& r) -> Value { return r.pTwoTailed; }},
      {"effect_size",
       [](const SingleCaseResults& r) -> Value {
         return BoundedValue{r.effectSize, r.errors.effectSize};
       }},
      {"effect_size_lower", [](const SingleCaseResults& r) -> Value { return r.effectLower; }},
      {"effect_size_upper", [](const SingleCaseResults& r) -> Value { return r.effectUpper; }},
      {"pct", [](const SingleCaseResults& r) -> Value { return r.pct; }},
      {"pct_lower", [](const SingleCaseResults& r) -> Value { return r.pctLower; }},
      {"pct_upper", [](const SingleCaseResults& r) -> Value { return r.pctUpper; }},
  }};
  return cells;
}

// One score's one-tailed p and percentage are in the tail asked for, which its rows name.
bool HasTailColumn(SingleCaseAnalysis analysis) { return analysis == SingleCaseAnalysis::Score; }

std::string ValueText(const ResultCell& cell, const SingleCaseResults& results) {
  const Value value = cell.value(results);
  if (!value) return std::string();
  // df is printed as a whole number rather than through the bounded formatter, so 19 prints as 19.
  if (std::string_view(cell.name) == "df") {
    return std::to_string(static_cast<long long>(value->value));
  }
  return FormatCertain(value->value, value->error);
}

}  // namespace

std::string SingleCaseCsvHeader(SingleCaseAnalysis analysis, bool withIds) {
  std::vector<std::string> cells = {withIds ? "id" : "line"};
  for (const CaseField field : FieldsOf(analysis)) cells.emplace_back(InfoOf(field).key);
  if (HasTailColumn(analysis)) cells.emplace_back("tail");
  for (const ResultCell& cell : ResultCells()) cells.emplace_back(cell.name);
  cells.emplace_back("error");
  return Joined(cells, ",");
}

std::string SingleCaseCsvRow(const SingleCaseRecord& record, bool withIds) {
  // The first cell is the id when the file has ids, else the row's line number, matching the
  // header's 'id' or 'line'.
  std::vector<std::string> cells = {withIds ? CsvPrintableCell(record.id)
                                            : std::to_string(record.line)};
  // The entries as given: the number read from "110.034" may be a last place away from the
  // double nearest 110.034, and would print as 110.03400000000001.
  for (const CaseField field : FieldsOf(record.analysis)) {
    cells.push_back(record.typed ? CsvPrintableCell(EntryText(TextOf(*record.typed, field))) : "");
  }
  if (HasTailColumn(record.analysis)) cells.emplace_back(TailName(record.tail));
  for (const ResultCell& cell : ResultCells()) {
    cells.push_back(record.results ? ValueText(cell, *record.results) : "");
  }
  cells.push_back(CsvMessageCell(record.error));
  return Joined(cells, ",");
}
