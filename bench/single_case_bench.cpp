// The single-case analyses next to the worksheet's regression (default and exact mode) and next
// to the same analyses built on Boost.Math (boost_analysis.h), on one fixed set of 200 random
// control samples and cases: one score is the case's Y against the controls' Y, the differences
// take both scores, the regression its r recovered from the paired t. Compare the columns of one
// run, not runs with each other.

#include <benchmark/benchmark.h>

#include <boost/math/distributions/students_t.hpp>
#include <vector>

#include "analysis/case_analysis.h"
#include "boost_analysis.h"
#include "other_analyses/single_case_analysis.h"
#include "random_cases.h"

namespace {

constexpr std::size_t kCaseCount = 200;

ExtendedReal CorrelationOf(const CaseInputs& in) {
  const ExtendedReal ratio = (in.meanX - in.meanY) / in.t;
  return (in.sdX * in.sdX + in.sdY * in.sdY - in.n * ratio * ratio) / (2 * in.sdX * in.sdY);
}

// Fills both the one-score fields, taken from Y, and the two-score fields, so one struct serves
// every SingleCaseAnalysis that RunOurs times. The regression's r is the one recovered from the
// paired t.
SingleCaseInputs SingleCaseOf(const CaseInputs& in) {
  SingleCaseInputs single;
  single.mean = in.meanY;
  single.sd = in.sdY;
  single.caseScore = in.caseY;
  single.meanX = in.meanX;
  single.sdX = in.sdX;
  single.meanY = in.meanY;
  single.sdY = in.sdY;
  single.r = CorrelationOf(in);
  single.n = in.n;
  single.caseX = in.caseX;
  single.caseY = in.caseY;
  return single;
}

// Built on first use and then shared by every benchmark, so each column times the same 200 cases.
const std::vector<CaseInputs>& Cases() {
  static const std::vector<CaseInputs> cases = RandomCases(kCaseCount);
  return cases;
}

// Derived from Cases() in the same order, so the i-th single case is the i-th random case.
const std::vector<SingleCaseInputs>& SingleCases() {
  static const std::vector<SingleCaseInputs> cases = [] {
    std::vector<SingleCaseInputs> single;
    for (const CaseInputs& in : Cases()) single.push_back(SingleCaseOf(in));
    return single;
  }();
  return cases;
}

// kIsIterationInvariantRate multiplies the count by the iterations and divides by the elapsed
// time, which gives cases per second. kInvert turns that into time per case, the figure to compare
// across columns.
void PerCase(benchmark::State& state) {
  state.counters["per_case"] = benchmark::Counter(
      static_cast<double>(kCaseCount),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Times every case of the shared set per iteration, with two-sided limits and the lower tail.
void RunOurs(benchmark::State& state, SingleCaseAnalysis analysis) {
  for (auto _ : state) {
    for (const SingleCaseInputs& in : SingleCases()) {
      benchmark::DoNotOptimize(
          AnalyseSingleCase(analysis, in, LimitsChoice::TwoSided, Tail::Lower, {}));
    }
  }
  PerCase(state);
}

// Passes the raw CaseInputs, so the worksheet's regression works from the paired t itself rather
// than from a given r.
void RunWorksheet(benchmark::State& state, ProbabilityMode mode) {
  for (auto _ : state) {
    for (const CaseInputs& in : Cases()) {
      benchmark::DoNotOptimize(AnalyseCase(in, LimitsChoice::TwoSided, {}, mode));
    }
  }
  PerCase(state);
}

// The effect size of one score or of a difference: its t, and c = effect size x sqrt(n).
struct Effect {
  ExtendedReal t;
  ExtendedReal c;
};

// z is the case's score against the controls. t = z/√((n+1)/n) is the case's t against a sample of
// n, and c = z√n. With z = 2 and n = 40, t = 2/√1.025 = 1.9755 and c = 12.649.
Effect ScoreEffect(const SingleCaseInputs& in) {
  const ExtendedReal n = in.n;
  const ExtendedReal z = (in.caseScore - in.mean) / in.sd;
  return {z / std::sqrt((n + 1) / n), z * std::sqrt(n)};
}

// sd is the standard deviation of X - Y, built from both sds and the recovered r. z is the case's
// difference less the controls' mean difference, in units of that sd, and it goes through the same
// t and c transforms as ScoreEffect.
Effect DifferenceEffect(const SingleCaseInputs& in) {
  const ExtendedReal n = in.n;
  const ExtendedReal sd = std::sqrt(in.sdX * in.sdX + in.sdY * in.sdY - 2 * in.r * in.sdX * in.sdY);
  const ExtendedReal z = ((in.caseX - in.meanX) - (in.caseY - in.meanY)) / sd;
  return {z / std::sqrt((n + 1) / n), z * std::sqrt(n)};
}

// The effect is computed inside the timed loop, so its cost falls in the Boost column.
template <typename EffectOf>
void RunBoostEffect(benchmark::State& state, EffectOf effectOf) {
  for (auto _ : state) {
    for (const SingleCaseInputs& in : SingleCases()) {
      const Effect effect = effectOf(in);
      benchmark::DoNotOptimize(BoostEffectAnalysis(effect.t, effect.c, in.n));
    }
  }
  PerCase(state);
}

void BM_WorksheetRegression(benchmark::State& state) {
  RunWorksheet(state, ProbabilityMode::Default);
}
void BM_WorksheetRegressionExact(benchmark::State& state) {
  RunWorksheet(state, ProbabilityMode::Exact);
}
void BM_OursScore(benchmark::State& state) { RunOurs(state, SingleCaseAnalysis::Score); }
void BM_BoostScore(benchmark::State& state) { RunBoostEffect(state, ScoreEffect); }
void BM_OursDifference(benchmark::State& state) { RunOurs(state, SingleCaseAnalysis::Difference); }
void BM_BoostDifference(benchmark::State& state) { RunBoostEffect(state, DifferenceEffect); }
// No limits here: the t of the standardized difference and its p.
void BM_OursStandardizedDifference(benchmark::State& state) {
  RunOurs(state, SingleCaseAnalysis::StandardizedDifference);
}
void BM_BoostStandardizedDifference(benchmark::State& state) {
  namespace bm = boost::math;
  for (auto _ : state) {
    for (const SingleCaseInputs& in : SingleCases()) {
      const ExtendedReal n = in.n;
      const ExtendedReal r = in.r;
      const ExtendedReal z = (in.caseX - in.meanX) / in.sdX - (in.caseY - in.meanY) / in.sdY;
      // The standardized difference's t solves a t⁴ + b t² + c = 0, a quadratic in t². For |r| <
      // 1, a > 0, b > 0 and c ≤ 0.
      const ExtendedReal a = (1 + r) * (1 - r * r);
      const ExtendedReal b =
          (1 - r) * (4 * (n - 1) * (n - 1) + 4 * (1 + r) * (n - 1) + (1 + r) * (5 + r));
      const ExtendedReal c = -2 * z * z * n * (n - 1) * (n - 1) / (n + 1);
      // Because c ≤ 0 and a > 0, the discriminant is at least b², so the inner root is nonnegative
      // and t ≥ 0. z = 0 gives t = 0.
      const ExtendedReal t = std::sqrt((-b + std::sqrt(b * b - 4 * a * c)) / (2 * a));
      // The complement gives the upper tail P(T > t) with n - 1 degrees of freedom. Since t ≥ 0,
      // this one-tailed p is at most 0.5.
      benchmark::DoNotOptimize(
          bm::cdf(bm::complement(bm::students_t_distribution<ExtendedReal>(n - 1), t)));
    }
  }
  PerCase(state);
}
void BM_OursRegressionWithR(benchmark::State& state) {
  RunOurs(state, SingleCaseAnalysis::Regression);
}
void BM_BoostRegressionWithR(benchmark::State& state) {
  for (auto _ : state) {
    for (const CaseInputs& in : Cases()) {
      // Receives the same recovered r that SingleCaseOf hands to BM_OursRegressionWithR, so the
      // two regressions compare like with like.
      benchmark::DoNotOptimize(BoostTwoSidedAnalysisWithCorrelation(in, CorrelationOf(in)));
    }
  }
  PerCase(state);
}

// The registration order is the order of the report's rows, so each of our analyses sits beside
// its Boost counterpart.
BENCHMARK(BM_WorksheetRegression)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorksheetRegressionExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursScore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostScore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursDifference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostDifference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursStandardizedDifference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostStandardizedDifference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursRegressionWithR)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostRegressionWithR)->Unit(benchmark::kMillisecond);

}  // namespace
