// What closing the limits' roots past their certified enclosure costs: the exact non-centrality as
// the analyses take it (the certified enclosure, then a Newton step from the evaluation nearest
// the root, so that the value holds all but the last digits) beside the certified enclosure's
// midpoint alone, which is all a report's printed digits need. Both on the same 200 random cases'
// observed values at both two-sided levels, each on a table built fresh, as an analysis builds it.
// Compare the two columns of one run; the goal is at most 1.3 times the report's path.

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <vector>

#include "probability/exact_probabilities.h"
#include "probability/noncentral_cdf_in_delta.h"
#include "probability/noncentrality_start.h"
#include "probability/root_enclosure.h"
#include "random_cases.h"

namespace {

constexpr std::size_t kCaseCount = 200;
constexpr ExtendedReal kLevels[] = {0.975L, 0.025L};
// As ExactNoncentrality narrows: to a few roundings of delta.
constexpr ExtendedReal kRootRoundings = 64.0L;

struct Observed {
  ExtendedReal df;
  ExtendedReal c;
};

const std::vector<Observed>& ObservedValues() {
  static const std::vector<Observed> observed = [] {
    std::vector<Observed> values;
    for (const CaseInputs& in : RandomCases(kCaseCount)) {
      // One score's observed value: the case's Y against the controls' Y, Z-CC sqrt(n).
      values.push_back(
          {static_cast<ExtendedReal>(in.n - 1),
           (in.caseY - in.meanY) / in.sdY * std::sqrt(static_cast<ExtendedReal>(in.n))});
    }
    return values;
  }();
  return observed;
}

// The report's path: the certified enclosure and its midpoint.
ExtendedReal CertifiedRoot(NoncentralCdfInDelta& cdf, ExtendedReal q,
                           const NoncentralityStart& start) {
  const auto g = [&](ExtendedReal delta) { return cdf.Cdf(delta) - q; };
  RootEnclosure enclosure;
  enclosure.margin = kNoncentralCdfError;
  const ExtendedReal width = kRootRoundings * std::numeric_limits<ExtendedReal>::epsilon() *
                             std::fmax(1.0L, std::fabs(start.delta));
  NarrowEnclosure(g, start.delta, start.slope, width, enclosure);
  return (enclosure.above + enclosure.below) / 2.0L;
}

void BM_CertifiedRoots(benchmark::State& state) {
  for (auto _ : state) {
    for (const Observed& o : ObservedValues()) {
      NoncentralCdfInDelta cdf(o.df, o.c);
      for (const ExtendedReal q : kLevels) {
        benchmark::DoNotOptimize(CertifiedRoot(cdf, q, ApproximateNoncentrality(o.df, o.c, q)));
      }
    }
  }
}

void BM_ClosedRoots(benchmark::State& state) {
  for (auto _ : state) {
    for (const Observed& o : ObservedValues()) {
      NoncentralCdfInDelta cdf(o.df, o.c);
      for (const ExtendedReal q : kLevels) {
        benchmark::DoNotOptimize(
            ExactNoncentrality(cdf, q, ApproximateNoncentrality(o.df, o.c, q), {}));
      }
    }
  }
}

}  // namespace

BENCHMARK(BM_CertifiedRoots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClosedRoots)->Unit(benchmark::kMillisecond);
