#include <benchmark/benchmark.h>

#include "distrib/noncentral_t_distribution.h"

namespace {

// Degrees of freedom of the worked examples; the x values sit in the bulk of each distribution.
constexpr long double kDegreesOfFreedom = 38.0L;

void BM_NoncentralTCumulative(benchmark::State& state, long double delta, long double x) {
  tNon_central_t_distribution t(kDegreesOfFreedom, delta);
  for (auto _ : state) benchmark::DoNotOptimize(t.CumulativeProbability(x));
}
BENCHMARK_CAPTURE(BM_NoncentralTCumulative, delta_1, 1.0L, 1.5L);
BENCHMARK_CAPTURE(BM_NoncentralTCumulative, delta_10, 10.0L, 11.0L);
BENCHMARK_CAPTURE(BM_NoncentralTCumulative, delta_40, 40.0L, 43.0L);

void BM_NoncentralTDensity(benchmark::State& state) {
  tNon_central_t_distribution t(kDegreesOfFreedom, -2.0L);
  for (auto _ : state) benchmark::DoNotOptimize(t.Density(-0.2L));
}
BENCHMARK(BM_NoncentralTDensity);

// One step of the non-centrality search: new parameters, then a quantile.
void BM_NoncentralTQuantile(benchmark::State& state) {
  tNon_central_t_distribution t(kDegreesOfFreedom, -2.0L);
  long double delta = -2.0L;
  constexpr long double kP = 0.975L;
  for (auto _ : state) {
    t.SetParameters(kDegreesOfFreedom, delta, 0.0L);
    benchmark::DoNotOptimize(t.Quantile(kP));
  }
}
BENCHMARK(BM_NoncentralTQuantile);

}  // namespace
