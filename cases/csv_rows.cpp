/*
 * Builds the batch's CSV text. The header lists id, the control columns when asked, case_x, case_y
 * and the result column names. Each analysed case gives a row of its entries as given, followed by
 * each result at full precision.
 */
#include "cases/csv_rows.h"

#include <vector>

#include "cases/case_file.h"
#include "cases/result_columns.h"
#include "text_io/csv_writer.h"

namespace {

std::string HeaderOf(bool withControls) {
  std::string header = "id";
  if (withControls) {
    for (const char* column : kControlColumns) (header += ',') += column;
  }
  header += ",case_x,case_y";
  for (const ResultColumn& column : ResultColumns()) (header += ',') += column.name;
  return header;
}

}  // namespace

const std::string& CsvHeader(bool withControls) {
  // Both headers are built on the first call and then shared by reference.
  static const std::string header = HeaderOf(false);
  static const std::string headerWithControls = HeaderOf(true);
  return withControls ? headerWithControls : header;
}

// Default mode adds nothing, so its header and rows keep the plain columns.
std::string_view ModeColumnHeader(ProbabilityMode mode) {
  return mode == ProbabilityMode::Exact ? ",probabilities" : "";
}

std::string_view ModeColumnValue(ProbabilityMode mode) {
  return mode == ProbabilityMode::Exact ? ",exact" : "";
}

std::string EntryText(const std::string& text) {
  // Trims spaces only, not tabs: " 12 " gives "12", and all spaces give "".
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<std::string> CsvRow(const CaseJob& job, const AnalysedCase& analysed,
                                  LimitsChoice limits, bool withControls) {
  // A case without results gets no row.
  if (!analysed.outcome.results) return std::nullopt;
  std::vector<std::string> cells = {CsvTextCell(job.id)};
  // The entries as given: the number read from "110.034" may be a last place away from the
  // double nearest 110.034, and would print as 110.03400000000001.
  if (withControls) {
    // The controls occupy the first fields of texts, in kControlColumns order.
    for (int k = 0; k < kControlColumnCount; ++k)
      cells.push_back(CsvTextCell(EntryText(job.texts[k])));
  }
  cells.push_back(CsvTextCell(EntryText(job.texts[kFieldCaseX - 1])));
  cells.push_back(CsvTextCell(EntryText(job.texts[kFieldCaseY - 1])));
  for (const ResultColumn& column : ResultColumns())
    cells.push_back(FullPrecisionText(column, *analysed.outcome.results, limits));
  std::string line;
  // Joins the cells with commas, with none before the first.
  for (std::size_t i = 0; i < cells.size(); ++i) (line += i ? "," : "") += cells[i];
  return line;
}
