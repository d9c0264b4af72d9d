#pragma once
// A series of cases analysed in the background on a pool of threads, for a window that must stay
// responsive: the results arrive in the cases' order, and the window asks from time to time how
// many are ready. A cancelled run stops taking cases, and the cases under way stop at their next
// step; those left without results are marked as not run.

#include <atomic>
#include <cstddef>
#include <vector>

#include "cases/analysed_case.h"
#include "cases/case_source.h"
#include "cases/joining_thread.h"
#include "probability/run_context.h"

class SeriesRun {
 public:
  // Starts at once. Each case's report is composed too, so it can be sent to the viewer later.
  SeriesRun(std::vector<CaseJob> jobs, CaseSettings settings, int threads);
  // Cancels and waits for the threads.
  ~SeriesRun();
  SeriesRun(const SeriesRun&) = delete;
  SeriesRun& operator=(const SeriesRun&) = delete;

  // From any thread; the run ends soon after.
  void Cancel() { cancel_.Request(); }
  bool Finished() const { return finished_.load(std::memory_order_acquire); }
  // The number of leading cases whose results are ready; it only grows.
  std::size_t Ready() const { return ready_.load(std::memory_order_acquire); }

  const std::vector<CaseJob>& Jobs() const { return jobs_; }
  const CaseSettings& Settings() const { return settings_; }
  // Case i's outcome, for i below Ready(). After a cancel, a case may be marked cancelled.
  const AnalysedCase& Result(std::size_t i) const { return results_[i]; }

 private:
  void Run(int threads);

  const std::vector<CaseJob> jobs_;
  const CaseSettings settings_;
  std::vector<AnalysedCase> results_;  // sized once; slot i is written before ready_ passes i
  CancelRequest cancel_;
  std::atomic<std::size_t> ready_{0};
  std::atomic<bool> finished_{false};
  JoiningThread thread_;  // last, so that it starts after everything it uses exists
};
