// The case series window's run: 10,000 cases against the worked example's control sample, each
// with its report composed, as the window runs them. On one thread and on every core, so the
// ratio shows what the pool gives; the absolute time is the figure a user waits.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "cases/csv_rows.h"
#include "cases/series_run.h"

namespace {

constexpr int kSeriesCases = 10000;

std::vector<CaseJob> SeriesJobs() {
  std::vector<CaseJob> jobs;
  jobs.reserve(kSeriesCases);
  for (int k = 0; k < kSeriesCases; ++k) {
    // Scores spread over some three standard errors either side of the line.
    const std::string caseX = std::to_string(70 + k % 61);
    const std::string caseY = std::to_string(55 + (k * 37) % 71);
    jobs.push_back(CaseJob{
        k + 1, "C" + std::to_string(k), {"100", "15", "90", "12", "6.5", "40", caseX, caseY}, ""});
  }
  return jobs;
}

void BM_SeriesRunTenThousand(benchmark::State& state) {
  const std::vector<CaseJob> jobs = SeriesJobs();
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    SeriesRun run(jobs, CaseSettings{}, threads);
    while (!run.Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The export's work: every row at full precision.
    std::size_t bytes = CsvHeader().size();
    for (std::size_t i = 0; i < run.Ready(); ++i)
      bytes += CsvRow(run.Jobs()[i], run.Result(i), LimitsChoice::TwoSided).value_or("").size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kSeriesCases);
}
BENCHMARK(BM_SeriesRunTenThousand)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
