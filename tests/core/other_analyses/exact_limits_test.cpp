// The single-case analyses against a 50-digit computation (single_case_reference.h and, for the
// regression with r given, exact_reference.h): every printed result, on the published examples,
// edge cases and random cases with all three kinds of limits and both tails; and the limits
// against a search of the non-centrality in steps of 0.01, which they must lie within one step of.
// The references of large samples are slow, so every run checks a few of them and random cases of
// small samples only; single_case_digit_count runs the full count over thousands of cases.

#include <gtest/gtest.h>

#include "core/other_analyses/single_case_fixtures.h"
#include "core/other_analyses/single_case_reference.h"
#include "other_analyses/single_case_analysis.h"

namespace {

constexpr std::array<LimitsChoice, 3> kAllLimits = {
    LimitsChoice::TwoSided, LimitsChoice::OneSidedLower, LimitsChoice::OneSidedUpper};

// The printed digits in which ours differ from the reference, each difference reported.
int DifferingDigitsOf(const std::vector<PrintedField>& fields) {
  int total = 0;
  for (const PrintedField& field : fields) {
    const int differing = DifferingDigits(PrintedOurs(field), PrintedReference(field));
    EXPECT_EQ(differing, 0) << field.name << ": ours " << PrintedOurs(field) << ", reference "
                            << PrintedReference(field);
    total += differing;
  }
  return total;
}

// The printed digits of the analysis's report in which ours differ from the reference.
int DifferingDigitsOf(SingleCaseAnalysis analysis, const SingleCaseInputs& in, LimitsChoice limits,
                      Tail tail = Tail::Lower) {
  const auto fields = ReferencedFields(analysis, in, limits, tail);
  if (!fields) {
    ADD_FAILURE() << AnalysisName(analysis) << " rejected the case";
    return 1;
  }
  return DifferingDigitsOf(*fields);
}

TEST(SingleCaseExactLimits, OneScoreOnEdgeCases) {
  struct Row {
    const char* what;
    SingleCaseInputs in;
  };
  const Row rows[] = {
      {"the published example", Score(12.78L, 3.45L, 16, 4)},
      {"a score of -2 against 0 and 1", Score(0, 1, 15, -2)},
      {"the smallest sample", Score(50, 10, 2, 31)},
      {"a score at the mean", Score(50, 10, 20, 50)},
      {"a score above the mean", Score(100, 15, 30, 131.5L)},
      {"a score far out", Score(100, 15, 25, 10)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (const Tail tail : {Tail::Lower, Tail::Upper}) {
      for (const LimitsChoice limits : kAllLimits) {
        EXPECT_EQ(DifferingDigitsOf(SingleCaseAnalysis::Score, row.in, limits, tail), 0);
      }
    }
  }
}

TEST(SingleCaseExactLimits, DifferenceAndRegressionOnEdgeCases) {
  struct Row {
    const char* what;
    SingleCaseInputs in;
  };
  const Row rows[] = {
      {"the worksheet's example with r", Pair(100, 15, 90, 12, 0.762L, 40, 110, 80)},
      {"a negative correlation", Pair(100, 15, 90, 12, -0.45L, 40, 95, 99)},
      {"a correlation near 1", Pair(50, 10, 50, 10, 0.98L, 25, 60, 45)},
      {"no difference from the controls'", Pair(50, 10, 40, 8, 0.5L, 20, 55, 45)},
      {"a case far out", Pair(100, 15, 100, 15, 0.6L, 30, 160, 60)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (const LimitsChoice limits : kAllLimits) {
      EXPECT_EQ(DifferingDigitsOf(SingleCaseAnalysis::Difference, row.in, limits), 0);
      EXPECT_EQ(DifferingDigitsOf(SingleCaseAnalysis::Regression, row.in, limits), 0);
    }
  }
}

// Two-sided limits only: a 50-digit reference on a sample this large takes about a second.
TEST(SingleCaseExactLimits, LargeSamples) {
  EXPECT_EQ(DifferingDigitsOf(SingleCaseAnalysis::Score, Score(100, 15, 100000, 70),
                              LimitsChoice::TwoSided, Tail::Upper),
            0);
  const SingleCaseInputs pair = Pair(100, 15, 90, 12, 0.7L, 50000, 110, 80);
  EXPECT_EQ(DifferingDigitsOf(SingleCaseAnalysis::Difference, pair, LimitsChoice::TwoSided), 0);
  EXPECT_EQ(DifferingDigitsOf(SingleCaseAnalysis::Regression, pair, LimitsChoice::TwoSided), 0);
}

TEST(SingleCaseExactLimits, RandomCases) {
  constexpr std::size_t kCases = 24;
  constexpr std::uint64_t kSeed = 20;
  int differing = 0;
  for (const RandomSingleCase& c : RandomSingleCases(kCases, kSeed, SampleSizes::UpTo400)) {
    differing += DifferingDigitsOf(SingleCaseAnalysis::Score, c.score, c.limits, c.tail);
    differing += DifferingDigitsOf(SingleCaseAnalysis::Difference, c.pair, c.limits);
    differing += DifferingDigitsOf(SingleCaseAnalysis::Regression, c.pair, c.limits);
  }
  EXPECT_EQ(differing, 0);
}

// A peer that steps the non-centrality by 0.01 finds each root only to within a step: the exact
// root must lie in the step where the distribution function passes the level, between the grid
// points either side, so the grid's limit is off by at most 0.01 / sqrt(n).
TEST(SingleCaseExactLimits, LieWithinTheStepOfAGridSearch) {
  constexpr double kStep = 0.01;
  namespace bm = boost::math;
  struct Row {
    const char* what;
    SingleCaseInputs in;
  };
  const Row rows[] = {
      {"the published example", Score(12.78L, 3.45L, 16, 4)},
      {"a small sample above the mean", Score(0, 1, 5, 1.7L)},
      {"a larger sample", Score(100, 15, 60, 62)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const SingleCaseResults ours =
        Analysed(SingleCaseAnalysis::Score, row.in, LimitsChoice::TwoSided);
    const double n = row.in.n;
    const double c = static_cast<double>(ours.effectSize) * std::sqrt(n);
    const LimitLevels levels = PercentageLevels(LimitsChoice::TwoSided);
    const std::pair<double, ExtendedReal> limits[] = {
        {static_cast<double>(levels.lower), ours.effectLower->value},
        {static_cast<double>(levels.upper), ours.effectUpper->value}};
    for (const auto& [level, limit] : limits) {
      // The grid's last point whose probability is still above the level, from well below.
      double delta = std::floor((c - 10) / kStep) * kStep;
      for (int step = 0; step < 4000; ++step) {
        const double next = delta + kStep;
        if (bm::cdf(bm::non_central_t_distribution<double>(n - 1, next), c) < level) break;
        delta = next;
      }
      const double rootN = std::sqrt(n);
      EXPECT_GE(limit, delta / rootN);
      EXPECT_LE(limit, (delta + kStep) / rootN);
      EXPECT_LE(std::fabs(limit - delta / rootN), kStep / rootN);
    }
  }
}

}  // namespace
