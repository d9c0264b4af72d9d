// One-off count, outside the test suite: the printed digits of the report's results that differ
// from a 50-digit computation, in exact mode and in the default mode, over many random cases.
// Usage: exact_digit_count CASES SEED [exact|default]

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/analysis/exact_reference.h"

int main(int argc, char** argv) {
  const std::size_t cases = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;
  const std::string only = argc > 3 ? argv[3] : "";
  for (const ProbabilityMode mode : {ProbabilityMode::Exact, ProbabilityMode::Default}) {
    if (only == (mode == ProbabilityMode::Exact ? "default" : "exact")) continue;
    int digits = 0;
    int reports = 0;
    std::map<std::string, int> byField;
    for (const auto& [in, limits] : RandomExactCases(cases, seed)) {
      const AnalysisOutcome outcome = AnalyseCase(in, limits, {}, mode);
      const auto* res = std::get_if<CaseResults>(&outcome);
      if (res == nullptr) continue;
      int inReport = 0;
      for (const PrintedField& field : ReferenceFields(in, limits, *res)) {
        const int differing = DifferingDigits(PrintedOurs(field), PrintedReference(field));
        if (differing > 0) ++byField[field.name];
        inReport += differing;
      }
      digits += inReport;
      reports += inReport > 0;
    }
    std::printf("%s mode: %zu cases, %d differing printed digits in %d reports\n",
                mode == ProbabilityMode::Exact ? "exact" : "default", cases, digits, reports);
    for (const auto& [name, count] : byField)
      std::printf("  %s: %d reports\n", name.c_str(), count);
  }
}
