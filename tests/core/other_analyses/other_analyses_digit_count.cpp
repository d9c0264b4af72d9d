// One-off count, outside the test suite: the printed digits of the single-case analyses' results
// that differ from a 50-digit computation, over many random cases.
// Usage: single_case_digit_count CASES SEED

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/other_analyses/single_case_reference.h"

// Runs the score, difference and regression analyses in turn over random cases and totals, for
// each, the printed digits that differ from the reference, the reports holding any difference and
// the cases rejected, then prints one summary line and each field's report count.
int main(int argc, char** argv) {
  const std::size_t cases = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;
  for (const SingleCaseAnalysis analysis :
       {SingleCaseAnalysis::Score, SingleCaseAnalysis::Difference,
        SingleCaseAnalysis::Regression}) {
    int digits = 0;
    int reports = 0;
    int rejected = 0;
    std::map<std::string, int> byField;
    for (const RandomSingleCase& c : RandomSingleCases(cases, seed, SampleSizes::SomeLarge)) {
      // The score analysis reads the case's single-score inputs; the other two read its paired
      // inputs.
      const SingleCaseInputs& in = analysis == SingleCaseAnalysis::Score ? c.score : c.pair;
      const auto fields = ReferencedFields(analysis, in, c.limits, c.tail);
      if (!fields) {
        ++rejected;
        continue;
      }
      int inReport = 0;
      for (const PrintedField& field : *fields) {
        const int differing = DifferingDigits(PrintedOurs(field), PrintedReference(field));
        // This counts reports, not digits: a field with several differing digits adds one.
        if (differing > 0) ++byField[field.name];
        inReport += differing;
      }
      digits += inReport;
      // A report with any differing digit counts once, however many differ.
      reports += inReport > 0;
    }
    std::printf("%s: %zu cases (%d rejected), %d differing printed digits in %d reports\n",
                std::string(AnalysisName(analysis)).c_str(), cases, rejected, digits, reports);
    for (const auto& [name, count] : byField)
      std::printf("  %s: %d reports\n", name.c_str(), count);
  }
}
