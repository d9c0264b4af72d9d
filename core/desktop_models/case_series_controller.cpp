/*
 * Holds the case series window's table of typed or pasted cases and its choice of control sample,
 * and turns them into a background run. Cell edits, pastes, removals, sample choices and changes
 * to the worksheet or options all go through Changed(). Start skips blank rows, builds one job per
 * case, and keeps the cases and controls it ran with. Stale compares those with the current state,
 * and the export and report functions read only the leading results that the run has made ready.
 */
#include "desktop_models/case_series_controller.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "analysis/program_identity.h"
#include "cases/case_file_import.h"
#include "cases/csv_rows.h"
#include "desktop_models/library_listing.h"
#include "desktop_models/report_log.h"
#include "desktop_models/worksheet_model.h"
#include "outputs/reported_case.h"
#include "samples/sample_fields.h"
#include "samples/sample_store.h"

namespace {

// X and Id go to their own cells; Y, and anything else that reaches past the switch, lands on
// caseY.
std::string& Cell(CaseEntry& entry, CaseColumn column) {
  switch (column) {
    case CaseColumn::Id:
      return entry.id;
    case CaseColumn::X:
      return entry.caseX;
    case CaseColumn::Y:
      break;
  }
  return entry.caseY;
}

}  // namespace

std::variant<std::vector<CaseEntry>, std::string> CasesFromPaste(std::string_view text) {
  auto parsed = ParsePastedCases(text);
  if (auto* refusal = std::get_if<PasteRefusal>(&parsed)) return std::move(refusal->message);
  return std::get<std::vector<CaseEntry>>(std::move(parsed));
}

// Only the file's name goes into the message; for example, "a/b/cases.csv" with "bad header" gives
// "Cannot import cases.csv: bad header.".
std::variant<std::vector<CaseEntry>, std::string> CasesFromFile(const std::string& path) {
  auto read = ReadCaseFileEntries(path);
  if (const auto* error = std::get_if<CaseFileError>(&read)) {
    return "Cannot import " + std::filesystem::path(path).filename().string() + ": " +
           error->message + ".";
  }
  return std::get<std::vector<CaseEntry>>(std::move(read));
}

// Typed statistics carry no sample, so their name compares as empty; two controls match only when
// both their statistics and their sample names agree.
bool CaseSeriesController::Controls::SameAs(const Controls& other) const {
  const auto name = [](const Controls& controls) {
    return controls.sample ? controls.sample->name : std::string();
  };
  return stats == other.stats && name(*this) == name(other);
}

CaseSeriesController::CaseSeriesController(WorksheetModel& worksheet, std::string libraryPath,
                                           int threads)
    : worksheet_(worksheet), libraryPath_(std::move(libraryPath)), threads_(threads) {
  // Edits to the worksheet and to the shared options both reach Changed(), so the window can
  // reassess whether the last run is stale.
  worksheetWatch_ = worksheet_.OnChange([this] { Changed(); });
  optionsWatch_ = worksheet_.Options().OnChange([this] { Changed(); });
  ReloadSamples();
}

// The run holds its own copy of everything it works on; its threads end before it goes.
CaseSeriesController::~CaseSeriesController() = default;

// Blank rows stay in entries_ for editing but are dropped here, so a case's number can differ from
// its table row.
std::vector<CaseEntry> CaseSeriesController::Cases() const {
  std::vector<CaseEntry> cases;
  std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(cases),
               [](const CaseEntry& entry) { return !entry.Blank(); });
  return cases;
}

// Writing to the row just past the end appends a row, but only for non-empty text; for example,
// with 3 rows, SetCell(3, X, "12") adds a fourth row, while SetCell(5, …) is ignored.
void CaseSeriesController::SetCell(std::size_t row, CaseColumn column, std::string text) {
  if (row > entries_.size()) return;
  if (row == entries_.size()) {
    if (text.empty()) return;
    entries_.emplace_back();
  }
  Cell(entries_[row], column) = std::move(text);
  Changed();
}

void CaseSeriesController::AppendCases(const std::vector<CaseEntry>& cases) {
  if (cases.empty()) return;
  entries_.insert(entries_.end(), cases.begin(), cases.end());
  Changed();
}

void CaseSeriesController::RemoveRows(std::vector<std::size_t> rows) {
  // From the last up, so each row's number still holds when it is taken out.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  // unique only drops adjacent repeats, which the sort makes of all duplicates: {1, 3, 1} becomes
  // {3, 1}.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  bool removed = false;
  for (const std::size_t row : rows) {
    if (row >= entries_.size()) continue;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row));
    removed = true;
  }
  if (removed) Changed();
}

void CaseSeriesController::ClearCases() {
  if (entries_.empty()) return;
  entries_.clear();
  Changed();
}

void CaseSeriesController::ReloadSamples() {
  // chosen_ is one-based, and 0 means the worksheet's typed statistics; the chosen sample is
  // remembered by name across the reload.
  const std::string chosen = chosen_ > 0 ? samples_[chosen_ - 1].name : std::string();
  LibraryListing listing = ListExistingLibrary(libraryPath_);
  samples_ = std::move(listing.samples);
  libraryProblem_ = std::move(listing.problem);
  // The series asks the regression on a paired t, which a sample holding r cannot give.
  std::erase_if(samples_, [](const ControlSample& sample) { return sample.HoldsR(); });
  // With no sample chosen, chosen is empty and nothing matches, so chosen_ stays 0; a chosen
  // sample that has gone from the library also falls back to 0.
  const auto found = std::find_if(samples_.begin(), samples_.end(), [&chosen](const auto& sample) {
    return !chosen.empty() && sample.name == chosen;
  });
  chosen_ = found == samples_.end() ? 0 : static_cast<std::size_t>(found - samples_.begin()) + 1;
  Changed();
}

void CaseSeriesController::ChooseSample(std::size_t index) {
  // An index past the list falls back to 0, the typed statistics.
  const std::size_t chosen = index <= samples_.size() ? index : 0;
  if (chosen == chosen_) return;
  chosen_ = chosen;
  Changed();
}

std::string CaseSeriesController::Title() const {
  return "Case series: " + (chosen_ > 0 ? samples_[chosen_ - 1].name : "typed statistics");
}

CaseSeriesController::Controls CaseSeriesController::ChosenControls() const {
  if (chosen_ > 0) {
    const ControlSample& listed = samples_[chosen_ - 1];
    return {listed.stats, listed.Identity()};
  }
  Controls controls;
  // The worksheet's first kSampleStatCount entries are the control statistics; no sample is named
  // for typed statistics.
  std::copy_n(worksheet_.FieldTexts().begin(), kSampleStatCount, controls.stats.begin());
  return controls;
}

std::vector<CaseJob> CaseSeriesController::JobsFor(const std::vector<CaseEntry>& cases,
                                                   const Controls& controls) const {
  // Every job starts from the controls' texts, with the fields after them empty until the case's
  // scores are filled in below.
  std::array<std::string, NumFields> texts;
  std::copy(controls.stats.begin(), controls.stats.end(), texts.begin());
  // A row's sample is found as the library finds it for the command line; each name once.
  std::shared_ptr<SampleStore> store;
  if (LibraryExists(libraryPath_))
    store = std::make_shared<SampleStore>(libraryPath_, LibraryAccess::Read);
  std::map<std::string, std::optional<LibrarySample>> found;
  // Each name is looked up in the store at most once, and a miss is remembered as nothing too; a
  // stored sample with a paired-t fault throws, which takes JobsFor and Start out through the
  // exception.
  const SampleLookup lookup = [&](const std::string& name) -> std::optional<LibrarySample> {
    if (!store) return std::nullopt;
    const auto known = found.find(name);
    if (known != found.end()) return known->second;
    std::optional<LibrarySample> sample;
    if (const auto stored = store->Find(name)) {
      if (const auto fault = PairedTFault(*stored)) throw std::runtime_error(*fault);
      sample = LibrarySample{stored->stats, stored->Identity()};
    }
    return found.emplace(name, sample).first->second;
  };
  std::vector<CaseJob> jobs;
  jobs.reserve(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // lineNumber is the case's one-based place among the non-blank cases; kFieldCaseX and
    // kFieldCaseY are one-based, hence the - 1.
    CaseJob& job = jobs.emplace_back(CaseJob{static_cast<int>(i) + 1, cases[i].id, texts, ""});
    job.texts[kFieldCaseX - 1] = cases[i].caseX;
    job.texts[kFieldCaseY - 1] = cases[i].caseY;
    if (!cases[i].rowControls) continue;
    // A row whose own controls cannot be taken keeps its fault in the job instead of refusing the
    // whole run.
    if (auto fault = TakeRowControls(*cases[i].rowControls, lookup, job)) job.fault = *fault;
  }
  return jobs;
}

std::optional<RunRefusal> CaseSeriesController::Start() {
  std::vector<CaseEntry> cases = Cases();
  // An empty table is reported as information, not as a warning.
  if (cases.empty()) return RunRefusal{"There are no cases to run.", MessageKind::Information};
  const Controls controls = ChosenControls();
  std::vector<CaseJob> jobs = JobsFor(cases, controls);
  // The window's control sample is the same for every case that uses it: a fault in it is said
  // once, and only when some case uses it.
  const bool windowControlsUsed = std::any_of(jobs.begin(), jobs.end(), [](const CaseJob& job) {
    // A job with a fault, or one with its own controls, does not use the window's sample.
    return job.fault.empty() && !job.ownControls;
  });
  std::array<std::string, NumFields> texts;
  std::copy(controls.stats.begin(), controls.stats.end(), texts.begin());
  if (const auto rejection = ControlSampleRejection(texts); rejection && windowControlsUsed)
    return RunRefusal{rejection->message, MessageKind::Warning};
  // A case file with control columns gives the command line's CSV those columns after id.
  runWithControls_ = std::any_of(cases.begin(), cases.end(), [](const CaseEntry& entry) {
    return entry.rowControls.has_value();
  });
  CaseSettings settings;
  settings.limits = worksheet_.Options().Limits();
  settings.mode = worksheet_.Options().Mode();
  settings.notes = worksheet_.NotesLines();
  settings.sample = controls.sample;
  // Replacing run_ drops this controller's hold on any earlier run.
  run_ = std::make_shared<SeriesRun>(std::move(jobs), std::move(settings), threads_);
  // The cases and controls kept here are what Stale compares against later.
  runCases_ = std::move(cases);
  runControls_ = controls;
  saved_ = false;
  Changed();
  return std::nullopt;
}

void CaseSeriesController::Cancel() {
  if (run_) run_->Cancel();
}

bool CaseSeriesController::Running() const { return run_ && !run_->Finished(); }

// The notes are not compared, so editing them alone does not make a run stale.
bool CaseSeriesController::Stale() const {
  if (!run_) return false;
  const CaseSettings& settings = run_->Settings();
  return runCases_ != Cases() || !runControls_.SameAs(ChosenControls()) ||
         settings.limits != worksheet_.Options().Limits() ||
         settings.mode != worksheet_.Options().Mode();
}

bool CaseSeriesController::Unsaved() const {
  // A finished run with no ready results has nothing worth saving.
  return run_ && run_->Finished() && run_->Ready() > 0 && !saved_;
}

std::string CaseSeriesController::ExportCsv() const {
  if (!run_) return std::string();
  // The window's cases always have an id column, empty or not.
  const CsvLayout layout{true, runWithControls_, run_->Settings().mode};
  std::string csv = CsvHeader(layout) + '\n';
  // Only the leading ready rows are written; a row for which CsvRow gives nothing is left out.
  for (std::size_t i = 0; i < run_->Ready(); ++i) {
    const auto row = CsvRow(run_->Jobs()[i], run_->Result(i), run_->Settings().limits, layout);
    if (row) csv += *row + '\n';
  }
  return csv;
}

std::size_t CaseSeriesController::ExportedCases() const {
  if (!run_) return 0;
  std::size_t exported = 0;
  // Ready results that are marked cancelled are not counted.
  for (std::size_t i = 0; i < run_->Ready(); ++i) exported += run_->Result(i).cancelled ? 0 : 1;
  return exported;
}

std::size_t CaseSeriesController::RunCases() const { return run_ ? run_->Jobs().size() : 0; }

// Each call sends every ready report again, so calling it twice sends each report twice.
int CaseSeriesController::SendReports(ReportLog& reports) {
  if (!run_) return 0;
  int sent = 0;
  for (std::size_t i = 0; i < run_->Ready(); ++i) {
    const CaseOutcome& outcome = run_->Result(i).outcome;
    // Only cases with both results and a reported case have a report to send.
    if (!outcome.results || !outcome.reported) continue;
    // Named as the command line names a report of a batch, by the case's row in the table.
    const CaseJob& job = run_->Jobs()[i];
    std::vector<std::string> lines = outcome.report.lines;
    lines.insert(lines.begin(), CaseHeading(job.id, RowPlace(job.lineNumber)));
    reports.AppendReport(lines, ReportedCaseOf(*outcome.reported));
    ++sent;
  }
  return sent;
}
