/*
 * Tests SeriesRun, which analyses a list of CaseJobs on worker threads while the test watches
 * through Ready, Finished, Result and Cancel. Jobs builds cases from the worked example's control
 * statistics with scores that vary. WaitFor polls a condition until it holds or a bound runs out.
 */
#include "cases/series_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "cases/csv_rows.h"

namespace {

std::vector<CaseJob> Jobs(int count) {
  std::vector<CaseJob> jobs;
  for (int k = 0; k < count; ++k) {
    // X is 90 + k % 40 and Y is 60 + k % 50; case 45, for instance, scores 95 and 105, so nearby
    // cases differ in their results.
    jobs.push_back(CaseJob{k + 2,
                           "P" + std::to_string(k),
                           {"100", "15", "90", "12", "6.5", "40", std::to_string(90 + k % 40),
                            std::to_string(60 + k % 50)},
                           ""});
  }
  return jobs;
}

// Bounded: the test fails rather than hangs if the run never gets there.
template <class Condition>
void WaitFor(Condition condition) {
  // 6000 looks of 10 ms bound the wait at about a minute.
  for (int k = 0; k < 6000 && !condition(); ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(condition());
}

void WaitUntilFinished(const SeriesRun& run) {
  WaitFor([&run] { return run.Finished(); });
}

TEST(SeriesRun, GivesEachCaseTheResultsOfItsOwnAnalysisInOrder) {
  constexpr int kCases = 40;
  const SeriesRun run(Jobs(kCases), CaseSettings{}, 3);
  WaitUntilFinished(run);
  ASSERT_EQ(run.Ready(), static_cast<std::size_t>(kCases));
  for (std::size_t i = 0; i < run.Jobs().size(); ++i) {
    // Analysing each job again, alone on this thread, shows whether each slot holds the result of
    // its own job and not a neighbour's.
    const AnalysedCase alone = AnalyseJob(run.Jobs()[i], CaseSettings{}, true);
    EXPECT_EQ(CsvRow(run.Jobs()[i], run.Result(i), LimitsChoice::TwoSided),
              CsvRow(run.Jobs()[i], alone, LimitsChoice::TwoSided));
    EXPECT_EQ(run.Result(i).outcome.report.lines, alone.outcome.report.lines);
  }
}

TEST(SeriesRun, CancelStopsTakingCasesAndKeepsThoseDone) {
  constexpr int kCases = 20000;
  SeriesRun run(Jobs(kCases), CaseSettings{}, 2);
  // Waiting for one result first is why Result(0) is expected to hold results; 20000 cases leave
  // the cancel time to land before the end.
  WaitFor([&run] { return run.Ready() > 0; });
  run.Cancel();
  WaitUntilFinished(run);
  const std::size_t ready = run.Ready();
  EXPECT_LT(ready, static_cast<std::size_t>(kCases));
  EXPECT_TRUE(run.Result(0).outcome.results);
  // Each slot up to Ready is expected to be analysed or marked cancelled.
  for (std::size_t i = 0; i < ready; ++i)
    EXPECT_TRUE(run.Result(i).cancelled || run.Result(i).outcome.results) << i;
}

}  // namespace
