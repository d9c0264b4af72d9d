// The single-case analyses against a 50-digit computation (single_case_reference.h and, for the
// regression with r given, exact_reference.h): every printed result, on the published examples,
// edge cases and random cases with all three kinds of limits and both tails; and the limits
// against a search of the non-centrality in steps of 0.01, which they must lie within one step of.

#include <gtest/gtest.h>

#include <random>

#include "single_case/single_case_analysis.h"
#include "tests/single_case/single_case_fixtures.h"
#include "tests/single_case/single_case_reference.h"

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

int ScoreDifferingDigits(const SingleCaseInputs& in, LimitsChoice limits, Tail tail) {
  const SingleCaseResults ours = Analysed(SingleCaseAnalysis::Score, in, limits, tail);
  if (!ours.effectLower && !ours.effectUpper) return 1;
  return DifferingDigitsOf(ReferenceFieldsOf(ScoreReference(in, tail), limits, ours));
}

int DifferenceDifferingDigits(const SingleCaseInputs& in, LimitsChoice limits) {
  const SingleCaseResults ours = Analysed(SingleCaseAnalysis::Difference, in, limits);
  if (!ours.effectLower && !ours.effectUpper) return 1;
  return DifferingDigitsOf(ReferenceFieldsOf(DifferenceReference(in), limits, ours));
}

int RegressionDifferingDigits(const SingleCaseInputs& in, LimitsChoice limits) {
  const SingleCaseResults ours = Analysed(SingleCaseAnalysis::Regression, in, limits);
  if (!ours.regression) return 1;
  return DifferingDigitsOf(
      ReferenceFieldsWithCorrelation(RegressionInputs(in), Real50(in.r), limits, *ours.regression));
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
      {"a large sample", Score(100, 15, 100000, 70)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (const Tail tail : {Tail::Lower, Tail::Upper}) {
      for (const LimitsChoice limits : kAllLimits) {
        EXPECT_EQ(ScoreDifferingDigits(row.in, limits, tail), 0);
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
      {"a large sample", Pair(100, 15, 90, 12, 0.7L, 50000, 110, 80)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (const LimitsChoice limits : kAllLimits) {
      EXPECT_EQ(DifferenceDifferingDigits(row.in, limits), 0);
      EXPECT_EQ(RegressionDifferingDigits(row.in, limits), 0);
    }
  }
}

// Samples of 2 to 400 (some of 1,000 to 100,000), any correlation, cases up to far off.
TEST(SingleCaseExactLimits, RandomCases) {
  constexpr int kCases = 60;
  std::mt19937_64 engine(20);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::normal_distribution<double> normal(0.0, 1.0);
  const auto rounded = [](double value) { return std::round(1000 * value) / 1000; };
  int differing = 0;
  for (int i = 0; i < kCases; ++i) {
    const double kind = uniform(engine);
    const auto n = static_cast<std::int32_t>(kind < 0.1 ? std::pow(10, 3 + 2 * uniform(engine))
                                                        : 2 + 398 * uniform(engine));
    const double spread = uniform(engine) < 0.2 ? 6 : 2;
    const LimitsChoice limits = kAllLimits[static_cast<std::size_t>(i) % kAllLimits.size()];
    const SingleCaseInputs score =
        Score(rounded(100 * uniform(engine)), rounded(0.5 + 20 * uniform(engine)), n, 0);
    SingleCaseInputs scored = score;
    scored.caseScore = rounded(score.mean + spread * score.sd * normal(engine));
    differing += ScoreDifferingDigits(scored, limits, i % 2 == 0 ? Tail::Lower : Tail::Upper);

    SingleCaseInputs pair =
        Pair(rounded(100 * uniform(engine)), rounded(0.5 + 20 * uniform(engine)),
             rounded(100 * uniform(engine)), rounded(0.5 + 20 * uniform(engine)),
             rounded(1.98 * uniform(engine) - 0.99), std::max(n, 4), 0, 0);
    pair.caseX = rounded(pair.meanX + 2 * pair.sdX * normal(engine));
    pair.caseY = rounded(pair.meanY + spread * pair.sdY * normal(engine));
    differing += DifferenceDifferingDigits(pair, limits);
    differing += RegressionDifferingDigits(pair, limits);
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
