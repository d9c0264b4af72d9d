// The analyses' statistics against published figures and closed forms, their symmetries, and the
// field checks and rejections with the messages that name the field.

#include "other_analyses/single_case_analysis.h"
#include "core/other_analyses/single_case_fixtures.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include "analysis/case_analysis.h"
#include "analysis/number_format.h"
#include "other_analyses/field_checks.h"

namespace {

using Real50 = boost::multiprecision::cpp_bin_float_50;

SingleCaseInputs Swapped(SingleCaseInputs in) {
  std::swap(in.meanX, in.meanY);
  std::swap(in.sdX, in.sdY);
  std::swap(in.caseX, in.caseY);
  return in;
}

std::string Printed(ExtendedReal value, int decimals) { return FormatFixed(value, 1, decimals); }

// Figures published for the analysis of one score.
TEST(SingleCaseAnalysis, OneScoreMatchesPublishedFigures) {
  const SingleCaseResults minusTwo = Analysed(SingleCaseAnalysis::Score, Score(0, 1, 15, -2));
  EXPECT_EQ(Printed(minusTwo.t, 3), "-1.936");
  EXPECT_EQ(minusTwo.df, 14);

  const SingleCaseResults low = Analysed(SingleCaseAnalysis::Score, Score(12.78L, 3.45L, 16, 4));
  EXPECT_EQ(Printed(low.pct.value, 2), "1.30");
  EXPECT_EQ(Printed(low.pctLower->value, 2), "0.02");
  EXPECT_EQ(Printed(low.pctUpper->value, 2), "6.56");
}

// t and the effect sizes from their definitions in 50 digits; the standardized difference's t
// from the quadratic's textbook root, which the analysis rearranges.
TEST(SingleCaseAnalysis, StatisticsMatchTheirClosedForms) {
  const SingleCaseInputs pair = Pair(100, 15, 50, 10, 0.6L, 20, 80, 55);
  const Real50 mX(pair.meanX), sX(pair.sdX), mY(pair.meanY), sY(pair.sdY), r(pair.r), n(pair.n);
  const Real50 zX = (Real50(pair.caseX) - mX) / sX;
  const Real50 zY = (Real50(pair.caseY) - mY) / sY;
  const Real50 a = (1 + r) * (1 - r * r);
  const Real50 b = (1 - r) * (4 * (n - 1) * (n - 1) + 4 * (1 + r) * (n - 1) + (1 + r) * (5 + r));
  const Real50 c = -2 * (zX - zY) * (zX - zY) * n * (n - 1) * (n - 1) / (n + 1);
  const Real50 standardizedT = -sqrt((-b + sqrt(b * b - 4 * a * c)) / (2 * a));
  const Real50 d = (Real50(pair.caseX) - mX) - (Real50(pair.caseY) - mY);
  const Real50 sD = sqrt(sX * sX + sY * sY - 2 * r * sX * sY);

  const SingleCaseResults standardized = Analysed(SingleCaseAnalysis::StandardizedDifference, pair);
  const SingleCaseResults difference = Analysed(SingleCaseAnalysis::Difference, pair);
  // Long double arithmetic on a few terms: a few units of its epsilon, 1e-18, relative.
  constexpr ExtendedReal kRelative = 1e-16L;
  struct Row {
    const char* what;
    ExtendedReal ours;
    Real50 expected;
  };
  const Row rows[] = {
      {"standardized t", standardized.t, standardizedT},
      {"Z-DCC", standardized.effectSize, (zX - zY) / sqrt(2 - 2 * r)},
      {"z on X", standardized.zX, zX},
      {"difference t", difference.t, d / (sD * sqrt((n + 1) / n))},
      {"Z-D", difference.effectSize, d / sD},
      {"SD of the difference", difference.differenceSd, sD},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_NEAR(static_cast<double>((Real50(row.ours) - row.expected) / row.expected), 0,
                kRelative);
  }
  namespace bm = boost::math;
  const bm::students_t_distribution<Real50> student(n - 1);
  const Real50 twoTailed = 2 * bm::cdf(student, standardizedT);
  EXPECT_NEAR(static_cast<double>(Real50(standardized.pTwoTailed.value) - twoTailed), 0, 1e-17);
  EXPECT_NEAR(static_cast<double>(Real50(standardized.pct.value) - 50 * twoTailed), 0, 1e-15);
  EXPECT_FALSE(standardized.effectLower || standardized.effectUpper || standardized.pctLower ||
               standardized.pctUpper);
}

// Swapping X and Y turns the case's difference round: t and the effect size change sign and keep
// their size, the probabilities and percentages stay, and the effect size's limits are mirrored.
TEST(SingleCaseAnalysis, SwappingXAndYTurnsTheDifferenceRound) {
  const SingleCaseInputs pairs[] = {Pair(100, 15, 50, 10, 0.6L, 20, 80, 55),
                                    Pair(10, 3, 12, 4, -0.3L, 8, 14, 9)};
  for (const SingleCaseInputs& pair : pairs) {
    for (const SingleCaseAnalysis analysis :
         {SingleCaseAnalysis::StandardizedDifference, SingleCaseAnalysis::Difference}) {
      SCOPED_TRACE(std::string(AnalysisName(analysis)));
      const SingleCaseResults ab = Analysed(analysis, pair);
      const SingleCaseResults ba = Analysed(analysis, Swapped(pair));
      EXPECT_EQ(ab.t, -ba.t);
      EXPECT_EQ(ab.effectSize, -ba.effectSize);
      EXPECT_EQ(ab.pTwoTailed.value, ba.pTwoTailed.value);
      EXPECT_EQ(ab.pct.value, ba.pct.value);
      if (analysis != SingleCaseAnalysis::Difference) continue;
      // Each limit is its own root search; the searches stop at a few roundings of the root.
      constexpr ExtendedReal kSearchWidth = 1e-15L;
      EXPECT_NEAR(ab.effectLower->value, -ba.effectUpper->value, kSearchWidth);
      EXPECT_NEAR(ab.pctLower->value, ba.pctLower->value, kSearchWidth);
      EXPECT_NEAR(ab.pctUpper->value, ba.pctUpper->value, kSearchWidth);
    }
  }
}

// The percentage above a score and its limits are 100 less the percentage below it and its
// limits the other way round; the effect size and its limits do not depend on the tail.
TEST(SingleCaseAnalysis, TheUpperTailComplementsTheLower) {
  for (const SingleCaseInputs& in : {Score(12.78L, 3.45L, 16, 4), Score(50, 10, 6, 71)}) {
    const SingleCaseResults lower = Analysed(SingleCaseAnalysis::Score, in);
    const SingleCaseResults upper =
        Analysed(SingleCaseAnalysis::Score, in, LimitsChoice::TwoSided, Tail::Upper);
    constexpr ExtendedReal kRoundings = 1e-15L;  // percentages near 100, a few roundings apart
    EXPECT_NEAR(upper.pct.value, 100 - lower.pct.value, kRoundings);
    EXPECT_NEAR(upper.pctLower->value, 100 - lower.pctUpper->value, kRoundings);
    EXPECT_NEAR(upper.pctUpper->value, 100 - lower.pctLower->value, kRoundings);
    EXPECT_EQ(upper.pTwoTailed.value, lower.pTwoTailed.value);
    EXPECT_EQ(upper.effectLower->value, lower.effectLower->value);
  }
}

// Each fault of the entries stops at its field with a message naming it; the first faulty field
// in the analysis's order is the one named.
TEST(SingleCaseFieldChecks, RejectFaultyEntriesOnTheirField) {
  struct Row {
    SingleCaseAnalysis analysis;
    CaseField field;
    const char* text;
    const char* message;
  };
  const FieldTexts score = {"50", "10", "", "", "", "", "", "20", "35", "", ""};
  const FieldTexts pair = {"", "", "100", "15", "90", "12", "0.5", "40", "", "110", "80"};
  const Row rows[] = {
      {SingleCaseAnalysis::Score, CaseField::Sd, "0",
       "INPUT ERROR\r(  Standard deviation of the control sample:  0.000  )\rStandard deviations "
       "must have a positive value."},
      {SingleCaseAnalysis::Score, CaseField::N, "1",
       "INPUT ERROR\r(  Sample size:  1.000  )\rThe value for sample size must be an integer "
       "greater than 1."},
      {SingleCaseAnalysis::Score, CaseField::N, "100000001",
       "The control sample is too large for the limits to be computed: the sample size can be at "
       "most 100000000."},
      {SingleCaseAnalysis::Score, CaseField::Case, "",
       "INPUT ERROR\r\r(  Case's score:  )\r\rData has not been entered in this field."},
      {SingleCaseAnalysis::Difference, CaseField::R, "1",
       "INPUT ERROR\r(  Correlation between X and Y in the control sample:  1.000  )\rThe "
       "correlation must lie between -1 and 1 (both excluded)."},
      {SingleCaseAnalysis::StandardizedDifference, CaseField::R, "-1",
       "INPUT ERROR\r(  Correlation between X and Y in the control sample:  -1.000  )\rThe "
       "correlation must lie between -1 and 1 (both excluded)."},
      {SingleCaseAnalysis::Difference, CaseField::N, "1.5",
       "INPUT ERROR\r(  Sample size:  1.500  )\rThe value for sample size must be an integer "
       "greater than 1."},
      {SingleCaseAnalysis::Regression, CaseField::N, "3",
       "INPUT ERROR\r(  Sample size:  3.000  )\rThe value for sample size must be an integer "
       "greater than 3."},
      {SingleCaseAnalysis::Regression, CaseField::MeanY, "9O",
       "INPUT ERROR\r(  Mean of Y in the control sample:  9O  )\r\rEnter numeric data only."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    FieldTexts texts = row.analysis == SingleCaseAnalysis::Score ? score : pair;
    TextOf(texts, row.field) = row.text;
    const CheckedCase checked = CheckCaseFields(row.analysis, texts);
    ASSERT_TRUE(std::holds_alternative<CaseFieldRejection>(checked));
    EXPECT_EQ(std::get<CaseFieldRejection>(checked).field, row.field);
    EXPECT_EQ(std::get<CaseFieldRejection>(checked).message, row.message);
  }
  EXPECT_TRUE(
      std::holds_alternative<SingleCaseInputs>(CheckCaseFields(SingleCaseAnalysis::Score, score)));
  EXPECT_TRUE(std::holds_alternative<SingleCaseInputs>(
      CheckCaseFields(SingleCaseAnalysis::StandardizedDifference, pair)));
}

// A case whose limits need a non-centrality beyond the distribution's reach is refused on its
// score's field, as the worksheet's analysis refuses one.
TEST(SingleCaseAnalysis, ACaseTooFarOutIsRefusedOnItsScore) {
  struct Row {
    SingleCaseAnalysis analysis;
    SingleCaseInputs in;
    CaseField field;
  };
  const Row rows[] = {
      {SingleCaseAnalysis::Score, Score(0, 1, 100000000, 20), CaseField::Case},
      {SingleCaseAnalysis::Difference, Pair(0, 1, 0, 1, 0.5L, 100000000, 20, 0), CaseField::CaseY},
      {SingleCaseAnalysis::Regression, Pair(100, 15, 90, 12, 0.7L, 40, 110, 1e7L),
       CaseField::CaseY},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(AnalysisName(row.analysis)));
    const SingleCaseAnalysisOutcome outcome =
        AnalyseSingleCase(row.analysis, row.in, LimitsChoice::TwoSided, Tail::Lower, {});
    ASSERT_TRUE(std::holds_alternative<CaseFieldRejection>(outcome));
    EXPECT_EQ(std::get<CaseFieldRejection>(outcome).field, row.field);
    EXPECT_EQ(std::get<CaseFieldRejection>(outcome).message, kCaseTooFarMessage);
  }
}

}  // namespace
