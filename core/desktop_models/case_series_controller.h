#pragma once
// What the case series window runs and shows, apart from the window: the table of cases, the
// control sample chosen for them (the worksheet's fields 1-6 or a library sample), the run in the
// background on every core and its results, whether those results still fit what a run would give
// now, and the command line's CSV of them. The limits, the mode and the notes of a run are the
// worksheet's at that moment. The library is the one the worksheet was given; it is only read,
// and only when it exists, and a row's sample is found by the library's own lookup.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/input_checks.h"
#include "cases/pasted_cases.h"
#include "cases/series_run.h"
#include "desktop_models/signal.h"
#include "samples/control_sample.h"

class ReportLog;
class WorksheetModel;

// The columns of the table of cases a user may type into.
enum class CaseColumn { Id, X, Y };

// Why a run did not start, in the words and the kind of box the user sees.
struct RunRefusal {
  std::string message;
  MessageKind kind = MessageKind::Warning;
};

// The cases of a spreadsheet's text, or why the whole text is refused.
std::variant<std::vector<CaseEntry>, std::string> CasesFromPaste(std::string_view text);
// Every case of a case file, or the message that says why it cannot be taken.
std::variant<std::vector<CaseEntry>, std::string> CasesFromFile(const std::string& path);

class CaseSeriesController {
 public:
  // threads: how many cases run at once.
  CaseSeriesController(WorksheetModel& worksheet, std::string libraryPath, int threads);
  ~CaseSeriesController();
  CaseSeriesController(const CaseSeriesController&) = delete;
  CaseSeriesController& operator=(const CaseSeriesController&) = delete;

  // The table as typed, rows left blank included.
  const std::vector<CaseEntry>& Entries() const { return entries_; }
  // The cases a run takes: the table's rows in order, blank ones left out.
  std::vector<CaseEntry> Cases() const;
  // A cell as typed; the row after the last takes a new case once something is typed in it.
  void SetCell(std::size_t row, CaseColumn column, std::string text);
  void AppendCases(const std::vector<CaseEntry>& cases);
  // rows need not be sorted; rows beyond the table are ignored.
  void RemoveRows(std::vector<std::size_t> rows);
  void ClearCases();

  // Reads the library again, keeping the chosen sample when it is still there. A library that
  // cannot be read lists nothing and says why in LibraryProblem().
  void ReloadSamples();
  const std::vector<ControlSample>& Samples() const { return samples_; }
  const std::optional<std::string>& LibraryProblem() const { return libraryProblem_; }
  // 0 for the worksheet's fields 1-6, k for Samples()[k - 1].
  std::size_t ChosenSample() const { return chosen_; }
  void ChooseSample(std::size_t index);
  // "Case series: " and the sample's name, or "typed statistics".
  std::string Title() const;

  // Starts a run of every case; what to say instead when there is nothing to run or the window's
  // control sample, which some case uses, is refused.
  std::optional<RunRefusal> Start();
  void Cancel();
  bool Running() const;
  // The latest run, if any; its results stay until the next.
  std::shared_ptr<const SeriesRun> Run() const { return run_; }
  // The latest run's cases came from a file with control columns: its CSV shows them.
  bool RunWithControls() const { return runWithControls_; }
  // The latest run's results were computed from other cases, another control sample, other
  // limits or another mode than a run would take now.
  bool Stale() const;
  // A finished run has results that were neither exported nor sent to the viewer.
  bool Unsaved() const;

  // The command line's CSV of the cases the run has finished, with the mode's column when exact.
  std::string ExportCsv() const;
  // How many of the latest run's cases have a row in ExportCsv, and how many it was given: fewer
  // when it was cancelled.
  std::size_t ExportedCases() const;
  std::size_t RunCases() const;
  // Appends each finished case's report to the log; how many there were.
  int SendReports(ReportLog& reports);
  // The results went somewhere: closing or running again loses nothing.
  void MarkSaved() { saved_ = true; }

  // After every change of the cases, the chosen sample, the library's list or the run's state,
  // and whenever the worksheet or its options change.
  [[nodiscard]] Signal<>::Connection OnChange(std::function<void()> call) {
    return changed_.Connect(std::move(call));
  }

 private:
  // The window's control sample as a run would take it now, and the library sample it is.
  struct Controls {
    std::array<std::string, kSampleStatCount> stats;
    std::optional<SampleIdentity> sample;

    bool SameAs(const Controls& other) const;
  };
  Controls ChosenControls() const;
  std::vector<CaseJob> JobsFor(const std::vector<CaseEntry>& cases, const Controls& controls) const;
  void Changed() { changed_.Emit(); }

  WorksheetModel& worksheet_;
  const std::string libraryPath_;
  const int threads_;
  std::vector<CaseEntry> entries_;
  std::vector<ControlSample> samples_;
  std::optional<std::string> libraryProblem_;
  std::size_t chosen_ = 0;
  std::shared_ptr<SeriesRun> run_;
  bool runWithControls_ = false;
  // What the latest run was given, to tell whether its results are still current.
  std::vector<CaseEntry> runCases_;
  Controls runControls_;
  bool saved_ = true;
  Signal<>::Connection worksheetWatch_;
  Signal<>::Connection optionsWatch_;
  Signal<> changed_;
};
