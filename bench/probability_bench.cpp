// Speed of the non-centrality search, which carries nearly all the cost of one Compute.

#include <benchmark/benchmark.h>

#include "core/probability/reference_noncentrality.h"
#include "probability/noncentrality.h"

namespace {

// The worked example (mX 100, sX 15, mY 90, sY 12, paired t 6.5, n 40, case x0 110, y0 80),
// carried through the analysis in extended precision:
//   r = ((n((mX - mY)/t)² - sX²) - sY²) / -(2 sX sY)     = 0.76201512163050624587
//   ŷ = b x0 + a, b = (sY/sX) r, a = mY - b mX            = 96.096120973044049970
//   SEest = √((1 - r²)(n - 1)/(n - 2)) sY                 = 7.8722929715663861406
//   d = y0 - ŷ                                             = -16.096120973044049970
//   theta = (x0 - mX)²/(sX²(n - 1)) + 1/n                  = 0.036396011396011396013
//   cdivtheta = (-|d|/SEest)/√theta                        = -10.7174899023426388363
// d is negative, so the signed observed value of the effect-size limits is the same number.
constexpr long double kWorkedExampleCdivtheta = -10.7174899023426388363L;
constexpr long double kWorkedExampleDf = 38;

// Two-sided 95% levels: 0.975 and 0.025 as written for the percentage limits, and as derived from
// the confidence level for the effect-size limits.
constexpr long double kConfidence = 95;
constexpr long double kUpperLevel = 0.975L;
constexpr long double kLowerLevel = 0.025L;
constexpr long double kDerivedUpperLevel = (1 - kConfidence / 100) / 2 + kConfidence / 100;
constexpr long double kDerivedLowerLevel = (1 - kConfidence / 100) / 2;

void BM_FindNoncentralityWorkedExample(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FindNoncentrality(kWorkedExampleDf, kWorkedExampleCdivtheta, kUpperLevel));
  }
}
BENCHMARK(BM_FindNoncentralityWorkedExample)->Unit(benchmark::kMicrosecond);

// The reference search, which compares with the quantile at every step.
void BM_ReferenceFindNoncentralityWorkedExample(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ReferenceFindNoncentrality(kWorkedExampleDf, kWorkedExampleCdivtheta, kUpperLevel));
  }
}
BENCHMARK(BM_ReferenceFindNoncentralityWorkedExample)->Unit(benchmark::kMicrosecond);

// The four searches of one two-sided analysis, in the order the analysis makes them.
void BM_FindNoncentralityTwoSidedAnalysis(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FindNoncentrality(kWorkedExampleDf, kWorkedExampleCdivtheta, kUpperLevel));
    benchmark::DoNotOptimize(
        FindNoncentrality(kWorkedExampleDf, kWorkedExampleCdivtheta, kLowerLevel));
    benchmark::DoNotOptimize(
        FindNoncentrality(kWorkedExampleDf, kWorkedExampleCdivtheta, kDerivedUpperLevel));
    benchmark::DoNotOptimize(
        FindNoncentrality(kWorkedExampleDf, kWorkedExampleCdivtheta, kDerivedLowerLevel));
  }
}
BENCHMARK(BM_FindNoncentralityTwoSidedAnalysis)->Unit(benchmark::kMillisecond);

// A mistyped case score far from the sample (the worked example with y0 = 10000 instead of 80)
// makes the search bracket a non-centrality near -8000: the cost grows with |delta|, so this is
// how long a user waits for such a slip.
constexpr long double kExtremeCaseCdivtheta = -6594.44533220165472942L;

void BM_FindNoncentralityExtremeCase(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FindNoncentrality(kWorkedExampleDf, kExtremeCaseCdivtheta, kUpperLevel));
  }
}
BENCHMARK(BM_FindNoncentralityExtremeCase)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
