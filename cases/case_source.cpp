/*
 * Turns each row from a CaseFileReader into a CaseJob holding every entry. A job starts from the
 * command line's controls_, takes the case scores in their fields, and then TakeRowControls may
 * replace the control fields with the row's own statistics or a library sample's. A fault from
 * splitting the row wins; a control fault is written only when the row split cleanly.
 */
#include "cases/case_source.h"

#include <algorithm>
#include <exception>

namespace {

bool AllEmpty(const std::string* first, const std::string* last) {
  return std::all_of(first, last, [](const std::string& text) { return text.empty(); });
}

}  // namespace

std::optional<CaseJob> CsvCaseSource::Next() {
  std::optional<CaseRow> row = reader_.Next();
  if (!row) return std::nullopt;
  CaseJob job{row->lineNumber, std::move(row->id), controls_, std::move(row->fault)};
  // Field constants count from 1, while texts is indexed from 0.
  job.texts[kFieldCaseX - 1] = std::move(row->caseX);
  job.texts[kFieldCaseY - 1] = std::move(row->caseY);
  if (job.fault.empty()) {
    if (auto fault = TakeRowControls(*row, job)) job.fault = *fault;
  }
  return job;
}

std::optional<std::string> CsvCaseSource::TakeRowControls(const CaseRow& row, CaseJob& job) const {
  // Any one statistic given means the row brings its own, and then all of them must be given.
  const bool ownStats = !AllEmpty(row.controls.data(), row.controls.data() + kControlColumnCount);
  if (ownStats && !row.sample.empty())
    return "the row gives both a sample and the six statistics; give one or the other";
  if (ownStats) {
    // Names the first empty statistic: with mean_x given and sd_x empty, the message names sd_x.
    const auto missing =
        std::find(row.controls.begin(), row.controls.end(), std::string()) - row.controls.begin();
    if (missing < kControlColumnCount)
      return std::string("the row leaves ") + kControlColumns[missing] +
             " empty; give all six of mean_x, sd_x, mean_y, sd_y, t and n, or none";
    // The row's statistics overwrite the command line's in the first fields of texts.
    std::copy(row.controls.begin(), row.controls.end(), job.texts.begin());
    job.ownControls = true;
    return std::nullopt;
  }
  if (!row.sample.empty()) {
    if (!lookup_) return std::string("the library of samples is not open here");
    std::optional<LibrarySample> found;
    // A failing lookup becomes this row's fault instead of ending the whole batch.
    try {
      found = lookup_(row.sample);
    } catch (const std::exception& error) {
      return error.what();
    }
    if (!found) return "there is no sample named '" + row.sample + "' in the library";
    std::copy(found->stats.begin(), found->stats.end(), job.texts.begin());
    job.ownControls = true;
    job.sample = found->identity;
    return std::nullopt;
  }
  // This check applies only to files with control columns, where a row without a sample or
  // statistics needs the command line's.
  if (reader_.HasRowControls() &&
      AllEmpty(controls_.data(), controls_.data() + kControlColumnCount))
    return "the row has no control sample, and none was given on the command line";
  return std::nullopt;
}
