/*
 * Runs a series's jobs on a thread pool: a producer hands out indexes in order until it runs out
 * or a cancel is seen, and each result is stored before the ready count is raised.
 */
#include "cases/series_run.h"

#include <optional>

#include "cases/batch_threads.h"
#include "cases/ordered_runner.h"

SeriesRun::SeriesRun(std::vector<CaseJob> jobs, CaseSettings settings, int threads)
    : jobs_(std::move(jobs)),
      settings_(std::move(settings)),
      results_(jobs_.size()),
      thread_([this, threads] { Run(threads); }) {}

SeriesRun::~SeriesRun() {
  Cancel();
  if (thread_.joinable()) thread_.join();
}

void SeriesRun::Run(int threads) {
  std::size_t next = 0;
  RunInOrder<std::size_t, AnalysedCase>(
      threads, JobsInFlight(threads),
      [&]() -> std::optional<std::size_t> {
        // A cancel stops new cases from being handed out; cases under way get cancel_ to stop at
        // their next step.
        if (next == jobs_.size() || cancel_.Requested()) return std::nullopt;
        return next++;
      },
      [this](const std::size_t& index) {
        return AnalyseJob(jobs_[index], settings_, true, &cancel_);
      },
      [this](const std::size_t& index, const AnalysedCase& analysed) {
        results_[index] = analysed;
        // The release store pairs with the acquire in Ready(), so a reader that sees index + 1
        // also sees slot index written.
        ready_.store(index + 1, std::memory_order_release);
      });
  finished_.store(true, std::memory_order_release);
}
