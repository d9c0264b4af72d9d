/*
 * Tracks, row by row, which control-sample columns have the same report text on every row, and
 * joins those columns into one headed line.
 */
#include "cases/shared_figures.h"

#include "cases/result_columns.h"

SharedFigures::SharedFigures(LimitsChoice limits)
    : limits_(limits), texts_(ResultColumns().size()) {}

void SharedFigures::Add(const CaseResults& row) {
  const auto columns = ResultColumns();
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (!columns[k].ofControls) continue;
    // The first row seeds the text; a later row that differs clears it, and a cleared slot stays
    // empty because nothing compares equal to it.
    const std::string text = ReportPrecisionText(columns[k], row, limits_);
    if (!started_)
      texts_[k] = text;
    else if (texts_[k] != text)
      texts_[k].reset();
  }
  started_ = true;
}

std::vector<std::size_t> SharedFigures::Columns() const {
  std::vector<std::size_t> shared;
  for (std::size_t k = 0; k < texts_.size(); ++k)
    if (texts_[k]) shared.push_back(k);
  return shared;
}

std::string SharedFigures::Line() const {
  std::string line;
  for (const std::size_t k : Columns()) {
    if (!line.empty()) line += ", ";
    line += std::string(ResultColumns()[k].heading) + " = " + *texts_[k];
  }
  return line;
}
