/*
 * Turns a case file into jobs and runs them one at a time. PlanSeries reads the header, checks the
 * worksheet's controls where rows may need them and collects every row's job. AnalyseSeriesJob
 * then analyses one job against the plan's CSV layout. A plan with an error has no jobs, so
 * nothing runs for it.
 */
#include "page_series.h"

#include <algorithm>
#include <sstream>

#include "cases/case_file.h"
#include "cases/csv_rows.h"
#include "cases/pasted_cases.h"
#include "cases/result_columns.h"
#include "page_analysis.h"
#include "samples/sample_rules.h"
#include "text_io/csv_writer.h"

namespace {

// The control fields lead the array; the fields after them hold the case.
constexpr int kControlFieldCount = 6;

bool AnyControlGiven(const std::array<std::string, NumFields>& fields) {
  return std::any_of(fields.begin(), fields.begin() + kControlFieldCount,
                     [](const std::string& text) { return !text.empty(); });
}

// As the library finds a sample by name: without regard to the case of letters.
SampleLookup LookupIn(const std::vector<ControlSample>& library) {
  // Captures the library by reference, so the vector must outlive the returned lookup; the first
  // sample whose key matches wins.
  return [&library](const std::string& name) -> std::optional<LibrarySample> {
    const std::string key = NameKey(name);
    for (const ControlSample& sample : library)
      if (NameKey(sample.name) == key) return LibrarySample{sample.stats, sample.Identity()};
    return std::nullopt;
  };
}

}  // namespace

SeriesPlan PlanSeries(std::string_view caseFile, const SeriesSettings& settings) {
  SeriesPlan plan;
  std::istringstream stream{std::string(caseFile)};
  CaseFileReader reader(stream);
  const auto headerError = reader.ReadHeader();
  // As the command line: rows with controls of their own need none from the worksheet, but
  // controls given there are checked once here.
  if (headerError || !reader.HasRowControls() || AnyControlGiven(settings.controls)) {
    // This check is skipped only when the header reads, its rows carry controls and all six
    // worksheet fields are empty. A refused control sample is reported before a header error.
    if (const auto rejection = ControlSampleRejection(settings.controls)) {
      plan.error = WithLineFeeds(rejection->message);
      return plan;
    }
  }
  if (headerError) {
    plan.error = headerError->message;
    return plan;
  }
  plan.withControls = reader.HasRowControls();
  plan.csvLayout = CsvLayout{reader.HasId(), plan.withControls, settings.mode};
  plan.csvHeader = CsvHeader(plan.csvLayout);
  CsvCaseSource source(reader, settings.controls, LookupIn(settings.library));
  while (std::optional<CaseJob> job = source.Next()) plan.jobs.push_back(std::move(*job));
  return plan;
}

SeriesRow AnalyseSeriesJob(const CaseJob& job, const SeriesPlan& plan,
                           const SeriesSettings& settings) {
  SeriesRow row;
  row.line = job.lineNumber;
  row.id = job.id;
  // A row already at fault skips the cap, so the analysis reports its fault.
  if (job.fault.empty() && TooLargeForPage(job.texts)) {
    row.error = kPageSampleTooLargeMessage;
    return row;
  }
  CaseSettings caseSettings;
  caseSettings.limits = settings.limits;
  caseSettings.mode = settings.mode;
  const AnalysedCase analysed = AnalyseJob(job, caseSettings, false);
  row.csv = CsvRow(job, analysed, settings.limits, plan.csvLayout);
  row.error = WithLineFeeds(analysed.error);
  row.warnings = analysed.warnings;
  if (const auto& results = analysed.outcome.results) {
    row.pOneTailed = static_cast<double>(results->pOneTailed);
    for (const ResultColumn& column : ResultColumns())
      row.cells.push_back(ReportPrecisionText(column, *results, settings.limits));
  }
  return row;
}

PastedCases PastedAsCaseFile(std::string_view pasted) {
  const auto parsed = ParsePastedCases(pasted);
  // A refused paste gives an empty case file.
  if (const auto* refusal = std::get_if<PasteRefusal>(&parsed)) return {"", refusal->message};
  const auto& entries = std::get<std::vector<CaseEntry>>(parsed);
  const bool withIds = std::any_of(entries.begin(), entries.end(),
                                   [](const CaseEntry& entry) { return !entry.id.empty(); });
  // Once one entry has an ID, every row gets the ID column, even a row whose ID is empty.
  std::string file = withIds ? "id,case_x,case_y\n" : "case_x,case_y\n";
  for (const CaseEntry& entry : entries) {
    if (withIds) file += CsvQuoted(entry.id) + ',';
    file += CsvQuoted(entry.caseX) + ',' + CsvQuoted(entry.caseY) + '\n';
  }
  return {file, ""};
}
