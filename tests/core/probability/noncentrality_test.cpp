#include "probability/noncentrality.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "distrib/argument_error.h"
#include "distrib/noncentral_t_distribution.h"

namespace {

// The bisection stops at the first bracket narrower than 1e-6. Every bracket it starts from has a
// power-of-two width, so it always ends at width 2^-20 and its last midpoint is an odd multiple of
// 2^-20.
const long double kFinalWidth = std::ldexp(1.0L, -20);

// The t that a fresh distribution puts at the q-quantile for this δ, computed apart from the
// search so that the test fixes where the search must land.
long double QuantileAt(long double df, long double delta, long double q) {
  tNon_central_t_distribution distribution(df, delta);
  return distribution.Quantile(q);
}

bool IsOddMultipleOfFinalWidth(long double value) {
  const long double multiple = value / kFinalWidth;
  return std::floor(multiple) == multiple && std::fmod(multiple, 2.0L) != 0.0L;
}

// Placing t exactly at (or one step of the last bit beside) the quantile of a power of two makes
// every bisection step move the same end of the bracket, so the result tells where the bracket
// was and how many steps ran. Upward or downward moves towards a root r give r ∓ 2^-20, and any
// other bracket or step count gives another value.
TEST(FindNoncentrality, BracketsBetweenPowersOfTwoAndReturnsTheLastMidpoint) {
  enum Nudge { kAt, kJustAbove, kJustBelow };
  struct Row {
    long double df;
    long double delta;
    Nudge nudge;
    long double q;
    long double expected;
    const char* source;
  };
  const Row rows[] = {
      {38, 1, kAt, 0.975L, 1 - kFinalWidth,
       "t = Q(1): no bracketing step, 21 bisection steps on [-1, 1] from midpoint 0 upward"},
      {38, -1, kAt, 0.975L, -1 + kFinalWidth,
       "t = Q(-1): no step either way, [-1, 1] bisected downward"},
      {38, 2, kJustAbove, 0.5L, 2 + kFinalWidth, "just above Q(2): two steps up leave [2, 4]"},
      {38, 4, kAt, 0.025L, 4 - kFinalWidth, "t = Q(4): equality ends the upward steps at [2, 4]"},
      {10, 16, kAt, 0.95L, 16 - kFinalWidth, "t = Q(16): [8, 16], 23 bisection steps"},
      {38, -4, kAt, 0.975L, -4 + kFinalWidth,
       "t = Q(-4): equality ends the steps down at [-4, -2]"},
      {2, -2, kJustBelow, 0.05L, -2 - kFinalWidth,
       "just below Q(-2): two steps down leave [-4, -2]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    long double t = QuantileAt(row.df, row.delta, row.q);
    if (row.nudge == kJustAbove) t = std::nextafter(t, std::numeric_limits<long double>::max());
    if (row.nudge == kJustBelow) t = std::nextafter(t, std::numeric_limits<long double>::lowest());
    EXPECT_EQ(FindNoncentrality(row.df, t, row.q), row.expected);
  }
}

// Anywhere else the root lies inside the final bracket and the result is one of its ends. The
// quantile search stops within 5e-12 in t, which moves the root by about as much in δ; 1e-9
// covers that with room.
TEST(FindNoncentrality, LandsWithinTheFinalBracketOfTheRoot) {
  constexpr long double kQuantileError = 1e-9L;
  struct Row {
    long double df;
    long double delta;
    long double q;
    const char* source;
  };
  const Row rows[] = {
      {38, 0.3L, 0.975L, "inside the first bracket"},
      {38, 5.3L, 0.025L, "after three steps up"},
      {5, -7.7L, 0.95L, "after three steps down, few degrees of freedom"},
      {38, -13.8L, 0.975L, "where the worked example's lower limit lies"},
      {200, 30.1L, 0.5L, "large δ, many degrees of freedom"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const long double found =
        FindNoncentrality(row.df, QuantileAt(row.df, row.delta, row.q), row.q);
    EXPECT_NEAR(found, row.delta, kFinalWidth + kQuantileError);
    EXPECT_TRUE(IsOddMultipleOfFinalWidth(found));
  }
}

// The worked example's four searches (38 df, observed value -10.71748990234263883), against roots
// found with Boost.Math's non-central t. The bisection leaves up to 2^-20 ≈ 9.5e-7; the
// distribution's own disagreement with Boost, far below that, is covered by the rest of 2e-6.
TEST(FindNoncentrality, FindsTheWorkedExamplesLimits) {
  constexpr long double kTolerance = 2e-6L;
  constexpr long double kDf = 38;
  constexpr long double kObserved = -10.7174899023426388363L;
  struct Row {
    long double q;
    long double expected;
    const char* source;
  };
  const Row rows[] = {
      {0.975L, -13.787025011680L, "two-sided lower limit, Z-OP near -2.63"},
      {0.025L, -7.588800498755L, "two-sided upper limit, Z-OP near -1.45"},
      {0.95L, -13.272988513514L, "one-sided lower limit, Z-OP near -2.53"},
      {0.05L, -8.070349201586L, "one-sided upper limit, Z-OP near -1.54"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_NEAR(FindNoncentrality(kDf, kObserved, row.q), row.expected, kTolerance);
  }
}

TEST(FindNoncentrality, TheHigherLevelGivesTheLowerLimit) {
  struct Row {
    long double df;
    long double t;
    const char* source;
  };
  const Row rows[] = {
      {38, -10.7174899023426388363L, "the worked example's observed value"},
      {2, 0.0L, "t = 0, df = 2"},
      {100, 3.0L, "a positive t"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_LT(FindNoncentrality(row.df, row.t, 0.975L), FindNoncentrality(row.df, row.t, 0.025L));
  }
}

TEST(FindNoncentrality, RejectsArgumentsThatAreNotNumbers) {
  constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
  constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
  struct Row {
    long double df;
    long double t;
    long double q;
    const char* source;
  };
  const Row rows[] = {
      {kNaN, 1, 0.5L, "NaN df"},
      {kInfinity, 1, 0.5L, "infinite df"},
      {38, kNaN, 0.5L, "NaN t would bisect to a meaningless -1"},
      {38, kInfinity, 0.5L, "+inf t would double δ without end"},
      {38, -kInfinity, 0.5L, "-inf t would halve δ without end"},
      {38, 1, kNaN, "NaN q"},
      {38, 1, -kInfinity, "infinite q"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_THROW(FindNoncentrality(row.df, row.t, row.q), EArgumentError);
  }
}

TEST(FindNoncentrality, PassesOnTheDistributionsRejections) {
  struct Row {
    long double df;
    long double q;
    const char* source;
  };
  const Row rows[] = {
      {0, 0.5L, "no degrees of freedom"},
      {38, 1.5L, "a probability above 1"},
      {38, -0.5L, "a probability below 0"},
      {38, 0, "q = 0 puts every quantile at the support's lower end: δ doubles until refused"},
      {38, 1, "q = 1 puts it at the upper end: δ doubles downward until refused"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_THROW(FindNoncentrality(row.df, 1, row.q), EArgumentError);
  }
}

// Each of the three loops (steps up, steps down, bisection) looks at the request before its
// first evaluation.
TEST(FindNoncentrality, StopsWhenCancelled) {
  CancelRequest cancel;
  cancel.Request();
  const RunContext context{{}, &cancel};
  for (const long double t : {40.0L, -40.0L, 0.0L}) {
    SCOPED_TRACE(static_cast<double>(t));
    EXPECT_THROW(FindNoncentrality(38, t, 0.5L, context), ERunCancelled);
  }
}

}  // namespace
