#include "probability/normal_prob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "core/probability/measured.h"
#include "distrib/argument_error.h"

namespace {

// After a run of k stages the next stage would evaluate 2^(k-1) points.
std::int32_t PointsAfterStages(int stages) { return std::int32_t{1} << (stages - 1); }

struct RecordedWarnings {
  std::vector<std::string> messages;
  RunContext context{[this](const std::string& m) { messages.push_back(m); }};
};

TEST(NormalProb, MatchesTheReferenceTable) {
  // The table quotes six decimals, so half a unit in the sixth place.
  constexpr double kSixDecimals = 0.5e-6;
  struct Row {
    double x;
    double expected;
    const char* source;
  };
  const Row rows[] = {
      {1.96, 0.975002, "upper 2.5% point"},
      {-1.96, 0.024998, "lower 2.5% point: a negative integral"},
      {1.0, 0.841345, "one standard deviation"},
      {3.0, 0.998650, "three standard deviations"},
  };
  RecordedWarnings warnings;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_NEAR(NormalProb(row.x, warnings.context), row.expected, kSixDecimals);
  }
  EXPECT_TRUE(warnings.messages.empty());
}

TEST(NormalProb, StopsAfterTheFirstStageThatMeetsTheRelativeTest) {
  struct Row {
    double x;
    int stages;
    const char* source;
  };
  const Row rows[] = {
      {1.96, 6, "1.96 needs six stages"},
      {-1.96, 6, "so does -1.96"},
      {0.001, 3, "an almost flat integrand stops at the earliest possible stage"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    TrapezoidState stages;
    EXPECT_EQ(SimpsonIntegrate(stages, 0.0, row.x) + 0.5, NormalProb(row.x));
    EXPECT_EQ(stages.points, PointsAfterStages(row.stages));
  }
}

// A zero integral never satisfies a relative test (0 >= 0 keeps going), so every stage runs,
// the last with 262,144 points, and the user is warned once; the answer is still right.
TEST(NormalProb, AtZeroRunsEveryStageAndWarnsOnce) {
  constexpr int kAllStages = 20;
  RecordedWarnings warnings;
  TrapezoidState stages;
  EXPECT_EQ(SimpsonIntegrate(stages, 0.0, 0.0, warnings.context), 0.0);
  EXPECT_EQ(stages.points, PointsAfterStages(kAllStages));
  EXPECT_EQ(NormalProb(0.0, warnings.context), 0.5);
  EXPECT_EQ(warnings.messages, (std::vector<std::string>(2, "Too many steps")));
}

// The stopping test bounds the error only to about 1e-6 of the integral, and the eight-decimal
// 1/√(2π) adds 1e-9 of it; the grid below measures 5e-7 at worst.
TEST(NormalProb, AgreesWithTheExactValueToTheRelativeTolerance) {
  constexpr double kRelativeTolerance = 1.0e-6;
  const boost::math::normal_distribution<double> exact;
  double worst = 0.0;
  for (double x = -9.0; x <= 9.0; x += 0.013) {
    const double integral = boost::math::cdf(exact, x) - 0.5;
    worst = std::max(worst, std::fabs((NormalProb(x) - 0.5) - integral) / std::fabs(integral));
  }
  RecordProperty("worst_relative_error", Scientific(worst));
  EXPECT_LE(worst, kRelativeTolerance);
}

// Far out the integral is 0.5 to every digit, but the eight-decimal 1/√(2π) leaves the result
// 5e-10 short: 0.9999999995, where the exact value is 0.999999999999999.
TEST(NormalProb, FarOutShowsTheRoundedConstant) {
  constexpr double kShortfall = 0.5 * (1.0 - 0.39894228 / 0.398942280401432678);
  constexpr double kTenthOfShortfall = 0.1 * kShortfall;
  EXPECT_NEAR(NormalProb(8.0), 1.0 - kShortfall, kTenthOfShortfall);
  EXPECT_NEAR(NormalProb(-8.0), kShortfall, kTenthOfShortfall);
}

// Beyond |x| = 40 the integral from 0 came out as garbage (Φ(99999) near -19); there Φ is 0 or 1
// to double precision, and that is the answer. Inside, every value stays a probability within the
// relative tolerance of the exact one.
TEST(NormalProb, IsAlwaysAProbabilityAndSaturatesFarOut) {
  constexpr double kAbsoluteTolerance = 1.0e-6;
  const double saturated[] = {40.0, 40.5, 99999.0, 1.0e300, std::numeric_limits<double>::max()};
  for (const double x : saturated) {
    SCOPED_TRACE(x);
    EXPECT_EQ(NormalProb(x), 1.0);
    EXPECT_EQ(NormalProb(-x), 0.0);
  }
  const boost::math::normal_distribution<double> exact;
  for (const double x : {8.3, 10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 39.0, 39.999}) {
    for (const double signedX : {x, -x}) {
      SCOPED_TRACE(signedX);
      const double p = NormalProb(signedX);
      EXPECT_GE(p, 0.0);
      EXPECT_LE(p, 1.0);
      EXPECT_NEAR(p, boost::math::cdf(exact, signedX), kAbsoluteTolerance);
    }
  }
}

TEST(NormalProb, EachRunStartsAfresh) {
  TrapezoidState stages;
  const double fresh = SimpsonIntegrate(stages, 0.0, 1.96);
  SimpsonIntegrate(stages, 0.0, 0.0);  // leaves the trapezoid state at its largest
  EXPECT_EQ(SimpsonIntegrate(stages, 0.0, 1.96), fresh);
}

TEST(SimpsonIntegrate, StopsBetweenStagesOnceCancelled) {
  CancelRequest cancel;
  cancel.Request();
  TrapezoidState stages;
  EXPECT_THROW(SimpsonIntegrate(stages, 0.0, 1.0, RunContext{{}, &cancel}), ERunCancelled);
  EXPECT_EQ(stages.points, 0);
}

TEST(NormalDensity, UnderflowsToZeroWithoutAnError) {
  EXPECT_EQ(NormalDensity(0.0), 0.39894228);
  EXPECT_EQ(NormalDensity(40.0), 0.0);
  EXPECT_EQ(NormalDensity(-1.0e200), 0.0);
}

TEST(TrapezoidRefine, DoublesItsPointsAndReversedLimitsNegateEveryStage) {
  constexpr int kStages = 8;
  std::vector<double> forward;
  TrapezoidState state;
  for (int stage = 1; stage <= kStages; ++stage) {
    forward.push_back(TrapezoidRefine(state, stage, -0.5, 2.0));
    EXPECT_EQ(state.points, PointsAfterStages(stage));
    EXPECT_EQ(state.estimate, forward.back());
  }
  TrapezoidState reversed;
  for (int stage = 1; stage <= kStages; ++stage) {
    SCOPED_TRACE(stage);
    // Evaluation points are mirrored, so their rounding differs slightly.
    EXPECT_NEAR(TrapezoidRefine(reversed, stage, 2.0, -0.5), -forward[stage - 1], 1e-15);
  }
}

TEST(SimpsonIntegrate, RejectsLimitsThatAreNotNumbers) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  TrapezoidState stages;
  EXPECT_THROW(SimpsonIntegrate(stages, 0.0, kNaN), EArgumentError);
  EXPECT_THROW(SimpsonIntegrate(stages, kNaN, 1.0), EArgumentError);
  EXPECT_THROW(NormalProb(kInfinity), EArgumentError);
  EXPECT_THROW(NormalProb(-kInfinity), EArgumentError);
}

// Each run keeps its stages and its warnings to itself, so integrations on two threads give what
// they give one after the other, and each caller hears only its own warnings.
TEST(NormalProb, RunsOnTwoThreadsAsOneAfterTheOther) {
  constexpr int kRuns = 20;
  const double alone = NormalProb(1.96);
  const auto runMany = [&](std::vector<double>& results, RecordedWarnings& warnings) {
    for (int run = 0; run < kRuns; ++run) {
      results.push_back(NormalProb(1.96, warnings.context));
      results.push_back(NormalProb(0.0, warnings.context));
    }
  };
  std::vector<double> first, second;
  RecordedWarnings firstWarnings, secondWarnings;
  std::thread other([&] { runMany(second, secondWarnings); });
  runMany(first, firstWarnings);
  other.join();
  for (const auto* results : {&first, &second}) {
    for (std::size_t i = 0; i < results->size(); i += 2) {
      EXPECT_EQ((*results)[i], alone);
      EXPECT_EQ((*results)[i + 1], 0.5);
    }
  }
  EXPECT_EQ(firstWarnings.messages.size(), std::size_t{kRuns});
  EXPECT_EQ(secondWarnings.messages.size(), std::size_t{kRuns});
}

}  // namespace
