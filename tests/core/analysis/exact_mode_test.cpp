// Exact mode against a 50-digit computation (exact_reference.h): every printed digit of the
// report's results, on the worked example, extreme cases and 300 random cases with all three
// kinds of limits.

#include <gtest/gtest.h>

#include <string>

#include "analysis/case_analysis.h"
#include "analysis/report.h"
#include "core/analysis/exact_reference.h"
#include "core/analysis/worked_example.h"

namespace {

constexpr std::size_t kRandomCases = 300;
constexpr std::uint64_t kSeed = 12;
// The share of a larger random set (exact_digit_count counts it whole) that checks every value
// the JSON holds against the reference: within 1e-15 of it, relative, or 1e-300 absolute.
constexpr std::size_t kMachineReadableCases = 60;
constexpr std::uint64_t kMachineReadableSeed = 34;
constexpr long double kMachineReadableError = 1e-15L;
constexpr long double kMachineReadableFloor = 1e-300L;

CaseResults Exact(const CaseInputs& in, LimitsChoice limits) {
  return std::get<CaseResults>(AnalyseCase(in, limits, {}, ProbabilityMode::Exact));
}

std::string ReportLineAfterReferences(const CaseInputs& in, LimitsChoice limits,
                                      const CaseResults& res) {
  ReportRequest request;
  request.inputs = in;
  request.results = res;
  request.limits = limits;
  const std::vector<std::string> lines = ComposeReport(request).lines;
  return lines.at(10);
}

// Counts the printed digits that differ from the reference; a value the report marks as
// uncertain in its last digit is not counted, and the marks are counted apart.
struct DigitCount {
  int differing = 0;
  int marked = 0;
};

DigitCount CompareWithReference(const CaseInputs& in, LimitsChoice limits) {
  const CaseResults res = Exact(in, limits);
  const std::string note = ReportLineAfterReferences(in, limits, res);
  DigitCount count;
  if (note.find("may be one out") != std::string::npos) ++count.marked;
  for (const PrintedField& field : ReferenceFields(in, limits, res)) {
    const int differing = DifferingDigits(PrintedOurs(field), PrintedReference(field));
    EXPECT_EQ(differing, 0) << field.name << ": ours " << PrintedOurs(field) << ", reference "
                            << PrintedReference(field);
    count.differing += differing;
  }
  return count;
}

TEST(ExactMode, TheWorkedExampleWithEachKindOfLimits) {
  for (const LimitsChoice limits :
       {LimitsChoice::TwoSided, LimitsChoice::OneSidedLower, LimitsChoice::OneSidedUpper}) {
    EXPECT_EQ(CompareWithReference(WorkedExampleInputs(), limits).differing, 0);
  }
}

// The worked example's control sample and case, varied one way at a time towards an edge.
TEST(ExactMode, ExtremeCases) {
  struct Row {
    const char* what;
    std::int32_t n;
    long double t;
    long double sdY;
    long double caseX;
    long double caseY;
  };
  const Row rows[] = {
      {"the smallest sample", 4, 2.1L, 12, 110, 80},
      {"a case at the X mean, theta = 1/n", 40, 6.5L, 12, 100, 80},
      {"a case on the regression line", 40, 6.5L, 12, 110, 96.096L},
      {"a correlation of nearly 1", 40, 400, 15, 110, 80},
      {"a correlation near 0", 40, 3.2927L, 12, 110, 80},
      {"a case far out, non-centralities near 600", 40, 6.5L, 12, 110, 1000},
      {"a large sample", 50000, 145, 12, 110, 80},
      {"the largest sample (some 15 s for the reference)", 100000000, 6500, 12, 110, 80},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CaseInputs in = WorkedExampleInputs();
    in.n = row.n;
    in.t = row.t;
    in.sdY = row.sdY;
    in.caseX = row.caseX;
    in.caseY = row.caseY;
    EXPECT_EQ(CompareWithReference(in, LimitsChoice::TwoSided).differing, 0);
  }
}

TEST(ExactMode, RandomCases) {
  DigitCount total;
  for (const auto& [in, limits] : RandomExactCases(kRandomCases, kSeed)) {
    const DigitCount count = CompareWithReference(in, limits);
    total.differing += count.differing;
    total.marked += count.marked;
  }
  RecordProperty("differing_digits", total.differing);
  RecordProperty("marked_reports", total.marked);
  EXPECT_EQ(total.differing, 0);
}

TEST(ExactMode, EveryValueHoldsFifteenDigits) {
  long double worst = 0;
  for (const auto& [in, limits] : RandomExactCases(kMachineReadableCases, kMachineReadableSeed)) {
    const CaseResults res = Exact(in, limits);
    for (const PrintedField& field : ReferenceFields(in, limits, res)) {
      const auto reference = static_cast<long double>(field.reference);
      const long double error = std::fabs(field.ours - reference);
      EXPECT_LE(error, kMachineReadableError * std::fabs(reference) + kMachineReadableFloor)
          << field.name << ": ours " << FormatRoundTrip(field.ours) << ", reference "
          << FormatRoundTrip(reference);
      if (reference != 0) worst = std::fmax(worst, error / std::fabs(reference));
    }
  }
  RecordProperty("worst_relative_error", FormatRoundTrip(worst));
}

// The mode rejects what the default mode rejects, with the same message, and adds only its line
// after the references to the report.
TEST(ExactMode, RejectsAndReportsAsTheDefaultMode) {
  CaseInputs impossible = WorkedExampleInputs();
  impossible.t = 0.5L;
  CaseInputs tooFar = WorkedExampleInputs();
  tooFar.caseY = 1e7L;
  for (const CaseInputs& in : {impossible, tooFar}) {
    const AnalysisOutcome exact =
        AnalyseCase(in, LimitsChoice::TwoSided, {}, ProbabilityMode::Exact);
    const AnalysisOutcome byDefault = AnalyseCase(in, LimitsChoice::TwoSided, {});
    ASSERT_TRUE(std::holds_alternative<FieldRejection>(exact));
    EXPECT_EQ(std::get<FieldRejection>(exact).message, std::get<FieldRejection>(byDefault).message);
  }
  ReportRequest request;
  request.inputs = WorkedExampleInputs();
  request.results = std::get<CaseResults>(AnalyseCase(request.inputs, LimitsChoice::TwoSided, {}));
  std::vector<std::string> byDefault = ComposeReport(request).lines;
  request.results = Exact(request.inputs, LimitsChoice::TwoSided);
  const std::vector<std::string> exact = ComposeReport(request).lines;
  ASSERT_EQ(exact.size(), byDefault.size() + 1);
  EXPECT_EQ(exact[10],
            " Probabilities computed exactly: every digit printed below is correctly rounded.");
  byDefault.insert(byDefault.begin() + 10, exact[10]);
  EXPECT_EQ(exact, byDefault);  // the worked example's digits agree in both modes
}

// Exact mode does not run the default searches where their roots tell that they succeed; near
// the edge of the non-central t's range it runs their bracketing, which alone can tell. On the
// worked example a case score of 40315 needs a non-centrality just inside that edge, 40315.5 one
// just beyond it, and -40122.8 and -40123 the same below the line: both modes must agree on either
// side. And a t of 331 on 998 df, far beyond where the exact t tail's large-shape series
// converges, is analysed in both. (Some 4 s: the default mode's searches near the edge each
// consult the distribution's quantile several times, at non-centralities near 32768.)
TEST(ExactMode, AcceptsAndRejectsAsTheDefaultMode) {
  struct Row {
    std::int32_t n;
    long double t;
    long double caseY;
  };
  for (const Row& row : {Row{40, 6.5L, 40315}, Row{40, 6.5L, 40315.5L}, Row{40, 6.5L, -40122.8L},
                         Row{40, 6.5L, -40123}, Row{1000, 30, 3000}}) {
    SCOPED_TRACE("n " + std::to_string(row.n) + ", case Y " + std::to_string(row.caseY));
    CaseInputs in = WorkedExampleInputs();
    in.n = row.n;
    in.t = row.t;
    in.caseY = row.caseY;
    const AnalysisOutcome exact =
        AnalyseCase(in, LimitsChoice::TwoSided, {}, ProbabilityMode::Exact);
    const AnalysisOutcome byDefault = AnalyseCase(in, LimitsChoice::TwoSided, {});
    ASSERT_EQ(exact.index(), byDefault.index());
    if (const auto* rejection = std::get_if<FieldRejection>(&byDefault)) {
      EXPECT_EQ(std::get<FieldRejection>(exact).message, rejection->message);
    }
  }
}

}  // namespace
