// The whole analysis of the worked example: the field checks, the statistics with their three or
// four non-centrality searches, and the report.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "analysis/case_analysis.h"
#include "analysis/input_checks.h"
#include "analysis/report.h"

namespace {

const std::array<std::string, NumFields> kWorkedExample = {"100", "15", "90",  "12",
                                                           "6.5", "40", "110", "80"};

void BM_WorkedExample(benchmark::State& state) {
  const auto limits = static_cast<LimitsChoice>(state.range(0));
  const auto labels = DefaultFieldLabels();
  for (auto _ : state) {
    const CaseInputs inputs = std::get<CaseInputs>(CheckFields(kWorkedExample, labels));
    ReportRequest request;
    request.inputs = inputs;
    request.results = std::get<CaseResults>(AnalyseCase(inputs, limits, {}));
    request.limits = limits;
    benchmark::DoNotOptimize(ComposeReport(request));
  }
}
BENCHMARK(BM_WorkedExample)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
