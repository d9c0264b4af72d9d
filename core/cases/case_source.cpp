/*
 * Names cases for messages and turns each row of a case file into a CaseJob. CsvCaseSource starts
 * each job from the command-line controls, places the row's two scores, then lets TakeRowControls
 * put in the row's own statistics or a library sample. A failure there becomes the job's fault,
 * never an exception.
 */
#include "cases/case_source.h"

#include <algorithm>
#include <exception>

#include "text_io/printable_text.h"
#include "text_io/utf8.h"

std::string LinePlace(int lineNumber) { return "line " + std::to_string(lineNumber); }

std::string RowPlace(int rowNumber) { return "row " + std::to_string(rowNumber); }

std::string RowName(const std::string& id, int lineNumber) {
  return id.empty() ? LinePlace(lineNumber) : PrintableText(id);
}

std::string CaseHeading(const std::string& id, const std::string& place) {
  return id.empty() ? "Case on " + place : "Case " + PrintableText(id) + " (" + place + ")";
}

std::optional<std::string> TakeRowControls(const RowControls& controls, const SampleLookup& lookup,
                                           CaseJob& job) {
  const auto& stats = controls.stats;
  // Any one non-empty statistic counts as own statistics, so a half-filled row is caught below,
  // not ignored.
  const bool ownStats = std::any_of(stats.begin(), stats.end(),
                                    [](const std::string& text) { return !text.empty(); });
  if (ownStats && !controls.sample.empty())
    return "the row gives both a sample and the six statistics; give one or the other";
  if (ownStats) {
    // The first empty statistic's index: with sd_y empty, missing is 3 and the message names sd_y.
    const auto missing = std::find(stats.begin(), stats.end(), std::string()) - stats.begin();
    if (missing < kControlColumnCount)
      return std::string("the row leaves ") + kControlColumns[missing] +
             " empty; give all six of mean_x, sd_x, mean_y, sd_y, t and n, or none";
    std::copy(stats.begin(), stats.end(), job.texts.begin());
    job.ownControls = true;
    return std::nullopt;
  }
  if (!controls.sample.empty()) {
    if (!lookup) return std::string("the library of samples is not open here");
    std::optional<LibrarySample> found;
    try {
      found = lookup(controls.sample);
    } catch (const std::exception& error) {
      // A lookup that throws becomes this row's fault, so the other rows go on.
      return error.what();
    }
    if (!found) return "there is no sample named '" + Excerpt(controls.sample) + "' in the library";
    std::copy(found->stats.begin(), found->stats.end(), job.texts.begin());
    job.ownControls = true;
    job.sample = found->identity;
  }
  return std::nullopt;
}

std::optional<CaseJob> CsvCaseSource::Next() {
  std::optional<CaseRow> row = reader_.Next();
  if (!row) return std::nullopt;
  // Every job starts with the command-line controls in all fields; the row's scores and own
  // controls then overwrite only their slots.
  CaseJob job{row->lineNumber, std::move(row->id), controls_, std::move(row->fault)};
  job.texts[kFieldCaseX - 1] = std::move(row->caseX);
  job.texts[kFieldCaseY - 1] = std::move(row->caseY);
  if (!job.fault.empty()) return job;
  if (auto fault = TakeRowControls(row->controls, lookup_, job)) {
    job.fault = *fault;
  } else if (!job.ownControls && reader_.HasRowControls() &&
             std::all_of(controls_.begin(), controls_.begin() + kControlColumnCount,
                         [](const std::string& text) { return text.empty(); })) {
    job.fault = "the row has no control sample, and none was given on the command line";
  }
  return job;
}
