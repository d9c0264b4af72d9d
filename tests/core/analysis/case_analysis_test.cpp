#include "analysis/case_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "worked_example.h"

namespace {

const RunContext kNoWarnings{
    [](const std::string& message) { ADD_FAILURE() << "unexpected warning: " << message; }};

CaseResults Analysed(const CaseInputs& in, LimitsChoice limits = LimitsChoice::TwoSided) {
  const AnalysisOutcome outcome = AnalyseCase(in, limits, kNoWarnings);
  if (const auto* rejection = std::get_if<FieldRejection>(&outcome)) {
    ADD_FAILURE() << "rejected: " << rejection->message;
    return {};
  }
  return std::get<CaseResults>(outcome);
}

TEST(AnalyseCase, WorkedExampleMatchesThePublishedFigures) {
  const CaseResults res = Analysed(WorkedExampleInputs());
  // The published figures are rounded to the digits shown; each tolerance is half a unit of the
  // last digit given.
  struct Row {
    long double actual, expected, tolerance;
    const char* source;
  };
  const Row rows[] = {
      {res.r, 0.7620L, 0.5e-4L, "r"},
      {res.intercept, 29.0388L, 0.5e-4L, "intercept"},
      {res.slope, 0.6096L, 0.5e-4L, "slope"},
      {res.seEst, 7.8723L, 0.5e-4L, "SEest"},
      {res.predicted, 96.096L, 0.5e-3L, "predicted"},
      {res.discrepancy, -16.0961L, 0.5e-4L, "discrepancy"},
      {res.zop, -2.071L, 0.5e-3L, "Z-OP"},
      {res.tDiscrepancy, -2.0084L, 0.5e-4L, "t of the discrepancy"},
      {res.pOneTailed, 0.0259L, 0.5e-4L, "one-tailed p"},
      {res.pTwoTailed, 0.0517L, 0.5e-4L, "two-tailed p"},
      {res.pct, 2.587156L, 0.5e-6L, "percentage"},
      // The limits are published to two decimals only ("near"), as their last digits depend on
      // the non-centrality search.
      {res.zLower, -2.63L, 0.005L, "Z-OP lower limit"},
      {res.zUpper, -1.45L, 0.005L, "Z-OP upper limit"},
      {res.pctLower.value_or(NAN), 0.43L, 0.005L, "percentage lower limit"},
      {res.pctUpper.value_or(NAN), 7.38L, 0.005L, "percentage upper limit"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_NEAR(static_cast<double>(row.actual), static_cast<double>(row.expected),
                static_cast<double>(row.tolerance));
  }
  EXPECT_EQ(res.df, 38);
  EXPECT_EQ(res.signedT, 6.5L);
}

TEST(AnalyseCase, OneSidedChoicesSetOnlyTheirPercentageLimit) {
  const CaseResults lower = Analysed(WorkedExampleInputs(), LimitsChoice::OneSidedLower);
  const CaseResults upper = Analysed(WorkedExampleInputs(), LimitsChoice::OneSidedUpper);
  ASSERT_TRUE(lower.pctLower && !lower.pctUpper);
  ASSERT_TRUE(upper.pctUpper && !upper.pctLower);
  // Published as "near" values to two decimals.
  EXPECT_NEAR(static_cast<double>(lower.zLower), -2.53, 0.005);
  EXPECT_NEAR(static_cast<double>(*lower.pctLower), 0.57, 0.005);
  EXPECT_NEAR(static_cast<double>(upper.zUpper), -1.54, 0.005);
  EXPECT_NEAR(static_cast<double>(*upper.pctUpper), 6.18, 0.005);
}

TEST(AnalyseCase, SignOfTFollowsTheMeansNotTheEntry) {
  CaseInputs in = WorkedExampleInputs();
  in.t = -6.5L;
  const CaseResults typedNegative = Analysed(in);
  EXPECT_EQ(typedNegative.signedT, 6.5L);
  EXPECT_EQ(typedNegative.zLower, Analysed(WorkedExampleInputs()).zLower);
  std::swap(in.meanX, in.meanY);
  in.t = 6.5L;
  EXPECT_EQ(Analysed(in).signedT, -6.5L);
}

TEST(AnalyseCase, OppositeDiscrepanciesMirrorZopAndShareThePercentage) {
  CaseInputs above = WorkedExampleInputs();
  const long double predicted = Analysed(above).predicted;
  above.caseY = predicted + 12;
  CaseInputs below = above;
  below.caseY = predicted - 12;
  const CaseResults a = Analysed(above);
  const CaseResults b = Analysed(below);
  // The percentage limits come from |d| alone, so the same search runs twice; only the last bit of
  // d may differ. The Z-OP limits come from separate searches of +c and -c, each within 2^-20 of
  // its root in the non-centrality, scaled by √theta < 1: 1e-5 covers both.
  constexpr double kSearchTolerance = 1e-5;
  EXPECT_NEAR(static_cast<double>(*a.pctLower), static_cast<double>(*b.pctLower), 1e-9);
  EXPECT_NEAR(static_cast<double>(*a.pctUpper), static_cast<double>(*b.pctUpper), 1e-9);
  EXPECT_NEAR(static_cast<double>(a.zop), -static_cast<double>(b.zop), 1e-15);
  EXPECT_NEAR(static_cast<double>(a.zLower), -static_cast<double>(b.zUpper), kSearchTolerance);
  EXPECT_NEAR(static_cast<double>(a.zUpper), -static_cast<double>(b.zLower), kSearchTolerance);
}

TEST(AnalyseCase, CaseOnThePredictionIsTheMedian) {
  CaseInputs in = WorkedExampleInputs();
  in.caseX = in.meanX;
  in.caseY = in.meanY;  // the line passes through the means, so d = 0
  const CaseResults res = Analysed(in);
  EXPECT_NEAR(static_cast<double>(res.discrepancy), 0.0, 1e-14);
  // StudentTProb(df, 0) is 0.5 up to its rounding.
  EXPECT_NEAR(static_cast<double>(res.pOneTailed), 0.5, 1e-12);
  EXPECT_NEAR(static_cast<double>(res.pTwoTailed), 1.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(res.pct), 50.0, 1e-10);
}

TEST(AnalyseCase, SmallestSampleSizeWorks) {
  CaseInputs in = WorkedExampleInputs();
  in.n = 4;
  // n (mX - mY)² / t² = 16 keeps r at 0.98.
  in.meanY = 95;
  in.t = 2.5L;
  const CaseResults res = Analysed(in);
  EXPECT_EQ(res.df, 2);
  EXPECT_NEAR(static_cast<double>(res.seEst),
              static_cast<double>(std::sqrt((1 - res.r * res.r) * 1.5L) * in.sdY), 1e-15);
}

TEST(AnalyseCase, RejectsAnImpossibleT) {
  struct Row {
    long double meanX, sdX, meanY, sdY, t;
    std::int32_t n;
    const char* source;
  };
  const Row rows[] = {
      {100, 15, 100, 12, 2, 40, "equal means give r >= 1"},
      {100, 15, 50, 12, 0.5L, 40, "small t with a large difference gives r < 0"},
      {1, 2, 0, 1, 2, 4, "r exactly 1"},
      {100, 15, 90, 12, 0, 40, "t = 0 would divide by zero"},
      {100, 15, 100, 12, 0, 40, "t = 0 with equal means would give 0/0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    CaseInputs in = WorkedExampleInputs();
    in.meanX = row.meanX;
    in.sdX = row.sdX;
    in.meanY = row.meanY;
    in.sdY = row.sdY;
    in.t = row.t;
    in.n = row.n;
    const AnalysisOutcome outcome = AnalyseCase(in, LimitsChoice::TwoSided, kNoWarnings);
    ASSERT_TRUE(std::holds_alternative<FieldRejection>(outcome));
    const FieldRejection& rejection = std::get<FieldRejection>(outcome);
    EXPECT_EQ(rejection.field, kFieldT);
    EXPECT_EQ(rejection.kind, MessageKind::Information);
    EXPECT_EQ(rejection.message,
              "The t value entered is impossible given the other statistics supplied; analysis "
              "cannot proceed. Check your data for errors.");
  }
}

TEST(AnalyseCase, AcceptsAZeroCorrelation) {
  // n (mX - mY)² / t² = 5 = sX² + sY² puts r at exactly 0, the lowest accepted value.
  CaseInputs in = WorkedExampleInputs();
  in.meanX = 1;
  in.meanY = 0;
  in.sdX = 2;
  in.sdY = 1;
  in.t = 1;
  in.n = 5;
  in.caseX = 1;
  in.caseY = 1;
  EXPECT_EQ(Analysed(in).r, 0);
}

TEST(AnalyseCase, RefusesValuesThatAreNotFiniteNumbers) {
  constexpr long double kInf = std::numeric_limits<long double>::infinity();
  constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
  struct Row {
    long double CaseInputs::*member;
    long double value;
    int field;
    const char* source;
  };
  const Row rows[] = {
      {&CaseInputs::meanX, kNan, kFieldMeanX, "NaN mean"},
      {&CaseInputs::sdY, kInf, kFieldSdY, "infinite SD"},
      {&CaseInputs::t, -kInf, kFieldT, "infinite t"},
      {&CaseInputs::caseY, kInf, kFieldCaseY, "infinite case score"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    CaseInputs in = WorkedExampleInputs();
    in.*row.member = row.value;
    const AnalysisOutcome outcome = AnalyseCase(in, LimitsChoice::TwoSided, kNoWarnings);
    ASSERT_TRUE(std::holds_alternative<FieldRejection>(outcome));
    const FieldRejection& rejection = std::get<FieldRejection>(outcome);
    EXPECT_EQ(rejection.field, row.field);
    EXPECT_FALSE(rejection.message.empty());
  }
}

// Far out, the normal integral once gave limits of -1943% to -864%, or upper below lower, and the
// closed-form t probability a one-tailed p of -4.4e-16.
TEST(AnalyseCase, ProbabilitiesAndPercentagesStayInRangeFarOut) {
  struct Row {
    CaseInputs in;
    const char* source;
  };
  CaseInputs farX = WorkedExampleInputs();
  farX.caseX = 10000000;
  const Row rows[] = {
      {{0, 0.001L, 1, 1, 10.005L, 100, 99999, 0}, "limits far below zero"},
      {farX, "limits inverted"},
      {{100, 15, 90, 11.936L, 70.12L, 498, 16.64L, 13.311L}, "p just below zero"},
  };
  const RunContext anyWarning{[](const std::string&) {}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const AnalysisOutcome outcome = AnalyseCase(row.in, LimitsChoice::TwoSided, anyWarning);
    ASSERT_TRUE(std::holds_alternative<CaseResults>(outcome));
    const CaseResults& res = std::get<CaseResults>(outcome);
    for (const long double p : {res.pOneTailed, res.pTwoTailed}) {
      EXPECT_GE(p, 0);
      EXPECT_LE(p, 1);
    }
    for (const long double pct : {res.pct, *res.pctLower, *res.pctUpper}) {
      EXPECT_GE(pct, 0);
      EXPECT_LE(pct, 100);
    }
    EXPECT_LE(*res.pctLower, *res.pctUpper);
  }
}

// The largest sample for which limits are computed, with the case on the regression line: the
// limits are then 100 Φ(±z / √n) with z the two-sided 5% point, 1.959964.
TEST(AnalyseCase, ComputesLimitsUpToTheLargestSampleAndRefusesOneMore) {
  constexpr std::int32_t kLargest = 100'000'000;
  constexpr long double kHalfWidth = 100 * 1.959964L / 10000 * 0.398942280401L;  // Φ' (0) z/√n
  CaseInputs in = WorkedExampleInputs();
  in.n = kLargest;
  in.t = 7273.93L;  // keeps r near 0.5 at this n
  in.caseX = in.meanX;
  in.caseY = in.meanY;
  const CaseResults res = Analysed(in);
  EXPECT_NEAR(static_cast<double>(*res.pctLower), static_cast<double>(50 - kHalfWidth), 1e-5);
  EXPECT_NEAR(static_cast<double>(*res.pctUpper), static_cast<double>(50 + kHalfWidth), 1e-5);

  in.n = kLargest + 1;
  const AnalysisOutcome outcome = AnalyseCase(in, LimitsChoice::TwoSided, kNoWarnings);
  ASSERT_TRUE(std::holds_alternative<FieldRejection>(outcome));
  const FieldRejection& rejection = std::get<FieldRejection>(outcome);
  EXPECT_EQ(rejection.field, kFieldN);
  EXPECT_EQ(rejection.message,
            "The control sample is too large for the limits to be computed: the sample size can "
            "be at most 100000000.");
  EXPECT_EQ(CheckControlSample(in)->message, rejection.message);
}

// A discrepancy of a million points on a sample of 40 needs non-centralities far beyond the
// non-central t's reach; the user hears why in plain words, not the library's.
TEST(AnalyseCase, SaysWhenTheCaseIsTooFarOutForTheLimits) {
  CaseInputs in = WorkedExampleInputs();
  in.caseY = -1000000;
  const AnalysisOutcome outcome = AnalyseCase(in, LimitsChoice::TwoSided, kNoWarnings);
  ASSERT_TRUE(std::holds_alternative<FieldRejection>(outcome));
  const FieldRejection& rejection = std::get<FieldRejection>(outcome);
  EXPECT_EQ(rejection.field, kFieldCaseY);
  EXPECT_EQ(rejection.message,
            "The case lies too far from the control sample for the limits to be computed; "
            "analysis cannot proceed. Check your data for errors.");
}

TEST(AnalyseCase, RefusesResultsBeyondTheRangeOfTheProbabilityRoutines) {
  // Tiny spreads with r = 0.527 and a huge case score: every entry is a finite double, but the
  // discrepancy's t (about 1e500) is not, and the search could never bracket it.
  CaseInputs in = WorkedExampleInputs();
  in.meanX = 1e-200L;
  in.meanY = 0;
  in.sdX = 1e-200L;
  in.sdY = 1e-200L;
  in.caseX = 0;
  in.caseY = 1e300L;
  const AnalysisOutcome outcome = AnalyseCase(in, LimitsChoice::TwoSided, kNoWarnings);
  ASSERT_TRUE(std::holds_alternative<FieldRejection>(outcome));
  EXPECT_EQ(std::get<FieldRejection>(outcome).field, kFieldCaseY);
}

// Everything an analysis changes is its own, so cases analysed on two threads at once come out
// exactly as they do one after the other.
TEST(AnalyseCase, TwoThreadsGiveWhatOneAfterTheOtherGives) {
  struct Job {
    long double caseX, caseY;
    LimitsChoice limits;
  };
  const std::vector<Job> jobs = {
      {110, 80, LimitsChoice::TwoSided},     {110, 80, LimitsChoice::OneSidedLower},
      {95, 99, LimitsChoice::OneSidedUpper}, {70, 130, LimitsChoice::TwoSided},
      {130, 60, LimitsChoice::TwoSided},     {100.5, 90.2, LimitsChoice::OneSidedLower},
  };
  const auto analyseAll = [&jobs](bool backwards) {
    std::vector<CaseResults> results(jobs.size());
    for (std::size_t k = 0; k < jobs.size(); ++k) {
      const std::size_t i = backwards ? jobs.size() - 1 - k : k;
      CaseInputs in = WorkedExampleInputs();
      in.caseX = jobs[i].caseX;
      in.caseY = jobs[i].caseY;
      results[i] = Analysed(in, jobs[i].limits);
    }
    return results;
  };
  const std::vector<CaseResults> sequential = analyseAll(false);
  std::vector<CaseResults> forward, backward;
  std::thread other([&] { backward = analyseAll(true); });
  forward = analyseAll(false);
  other.join();
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(forward[i] == sequential[i]);
    EXPECT_TRUE(backward[i] == sequential[i]);
  }
}

TEST(AnalyseCase, StopsWhenCancelled) {
  CancelRequest cancel;
  cancel.Request();
  EXPECT_THROW(AnalyseCase(WorkedExampleInputs(), LimitsChoice::TwoSided, RunContext{{}, &cancel}),
               ERunCancelled);
}

}  // namespace
