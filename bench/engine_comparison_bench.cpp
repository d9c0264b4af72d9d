// Our two-sided analysis next to the same analysis built on Boost.Math (boost_analysis.h), on the
// worked example, on a fixed set of 200 random cases and on the extremes (a mistyped case score,
// the largest sample, a limit at the edge of the non-central t's range), and our exact mode next
// to our default one; compare the columns of one run, not runs with each other.

#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/case_analysis.h"
#include "boost_analysis.h"
#include "core/analysis/worked_example.h"
#include "random_cases.h"

namespace {

constexpr std::size_t kRandomCaseCount = 200;

CaseInputs WorkedExample(long double caseY) {
  CaseInputs in = WorkedExampleInputs();
  in.caseY = caseY;
  return in;
}

const std::vector<CaseInputs>& Cases() {
  static const std::vector<CaseInputs> cases = RandomCases(kRandomCaseCount);
  return cases;
}

void RunOurs(benchmark::State& state, const std::vector<CaseInputs>& cases,
             ProbabilityMode mode = ProbabilityMode::Default) {
  for (auto _ : state) {
    for (const CaseInputs& in : cases) {
      benchmark::DoNotOptimize(AnalyseCase(in, LimitsChoice::TwoSided, {}, mode));
    }
  }
  state.counters["per_case"] = benchmark::Counter(
      static_cast<double>(cases.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RunBoost(benchmark::State& state, const std::vector<CaseInputs>& cases) {
  for (auto _ : state) {
    for (const CaseInputs& in : cases) benchmark::DoNotOptimize(BoostTwoSidedAnalysis(in));
  }
  state.counters["per_case"] = benchmark::Counter(
      static_cast<double>(cases.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OursWorkedExample(benchmark::State& state) { RunOurs(state, {WorkedExample(80)}); }
void BM_BoostWorkedExample(benchmark::State& state) { RunBoost(state, {WorkedExample(80)}); }
void BM_OursRandomCases(benchmark::State& state) { RunOurs(state, Cases()); }
// Exact mode recomputes the probabilities and limits after the default ones.
void BM_OursExactWorkedExample(benchmark::State& state) {
  RunOurs(state, {WorkedExample(80)}, ProbabilityMode::Exact);
}
void BM_OursExactRandomCases(benchmark::State& state) {
  RunOurs(state, Cases(), ProbabilityMode::Exact);
}
void BM_BoostRandomCases(benchmark::State& state) { RunBoost(state, Cases()); }
// The extremes a user can type: y0 as 20000 instead of 80 (a non-centrality near -16000), and
// the largest control sample accepted, 100,000,000, in both modes.
CaseInputs LargestSample() {
  CaseInputs in = WorkedExampleInputs();
  in.n = 1.0e8L;
  // The worked example's paired t of 6.5 is impossible with so many pairs.
  in.t = 6500;
  return in;
}
void BM_OursMistypedCase(benchmark::State& state) { RunOurs(state, {WorkedExample(20000)}); }
void BM_OursExactMistypedCase(benchmark::State& state) {
  RunOurs(state, {WorkedExample(20000)}, ProbabilityMode::Exact);
}
void BM_BoostMistypedCase(benchmark::State& state) { RunBoost(state, {WorkedExample(20000)}); }
void BM_OursLargestSample(benchmark::State& state) { RunOurs(state, {LargestSample()}); }
void BM_OursExactLargestSample(benchmark::State& state) {
  RunOurs(state, {LargestSample()}, ProbabilityMode::Exact);
}
void BM_BoostLargestSample(benchmark::State& state) { RunBoost(state, {LargestSample()}); }
// The same sample with the case at the X mean and 15 above the line: the slowest exact-mode case
// found at that size.
CaseInputs LargestSampleAtXMean() {
  CaseInputs in = LargestSample();
  in.caseX = 100;
  in.caseY = 105;
  return in;
}
void BM_OursExactLargestSampleAtXMean(benchmark::State& state) {
  RunOurs(state, {LargestSampleAtXMean()}, ProbabilityMode::Exact);
}
void BM_BoostLargestSampleAtXMean(benchmark::State& state) {
  RunBoost(state, {LargestSampleAtXMean()});
}
// The largest sample with the case far out: the Z-OP's upper limit has a non-centrality near
// 32700, just inside the edge of the range (y0 = 121.88 is rejected). The controls' r is 0.5, so
// the regression with r given (always exact) costs the same.
CaseInputs LargestSampleNearEdge() {
  CaseInputs in = LargestSample();
  in.sdX = 10;
  in.meanY = 93.5;
  in.sdY = 10;
  in.caseX = 100;
  in.caseY = 121.85L;
  return in;
}
void BM_OursExactLargestSampleNearEdge(benchmark::State& state) {
  RunOurs(state, {LargestSampleNearEdge()}, ProbabilityMode::Exact);
}
void BM_BoostLargestSampleNearEdge(benchmark::State& state) {
  RunBoost(state, {LargestSampleNearEdge()});
}
// y0 = 40315: the upper Z-OP limit's non-centrality lies 0.05 inside the edge of the non-central
// t's range (32768), where exact mode runs the default search's bracketing to know whether the
// default mode rejects the case.
void BM_OursEdgeCase(benchmark::State& state) { RunOurs(state, {WorkedExample(40315)}); }
void BM_OursExactEdgeCase(benchmark::State& state) {
  RunOurs(state, {WorkedExample(40315)}, ProbabilityMode::Exact);
}
void BM_BoostEdgeCase(benchmark::State& state) { RunBoost(state, {WorkedExample(40315)}); }

BENCHMARK(BM_OursWorkedExample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostWorkedExample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursRandomCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostRandomCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursExactWorkedExample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursExactRandomCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursMistypedCase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OursExactMistypedCase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BoostMistypedCase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OursLargestSample)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OursExactLargestSample)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BoostLargestSample)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OursExactLargestSampleAtXMean)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BoostLargestSampleAtXMean)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OursExactLargestSampleNearEdge)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BoostLargestSampleNearEdge)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OursEdgeCase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OursExactEdgeCase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BoostEdgeCase)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
