#include "probability/student_t_prob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/probability/measured.h"
#include "distrib/argument_error.h"

namespace {

// The reference table quotes six decimals, so half a unit in the sixth place.
constexpr double kSixDecimals = 0.5e-6;

TEST(StudentTProb, MatchesTheReferenceTable) {
  struct Row {
    std::int32_t df;
    double t;
    double expected;
    const char* source;
  };
  const Row rows[] = {
      {1, 1.0, 0.750000, "Cauchy: only θ enters"},
      {2, 1.0, 0.788675, "½(1 + 1/√3)"},
      {3, 2.0, 0.930337, "odd series, one term"},
      {10, 2.228, 0.974994, "two-tailed 5% point of t(10)"},
      {28, 2.048, 0.974979, "two-tailed 5% point of t(28)"},
      {5, -1.5, 0.096952, "negative t gives the lower tail"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_NEAR(StudentTProb(row.df, row.t), row.expected, kSixDecimals);
  }
}

TEST(StudentTProb, IsOneHalfAtZeroForEveryDf) {
  for (std::int32_t df : {1, 2, 3, 4, 38, 39, 1000, 1001}) {
    SCOPED_TRACE(df);
    EXPECT_EQ(StudentTProb(df, 0.0), 0.5);
  }
}

// Independent values from Boost.Math over both parities, small and large df and both tails.
// Even df carry no rounded constant, so only rounding through the series separates them (measured
// about 2e-15 up to df = 300). Odd df are scaled by the nine-decimal 2/π, which is 3.7e-10 short:
// ½ × (π/2) × 3.7e-10 ≈ 2.9e-10 at worst, in the far tails.
TEST(StudentTProb, AgreesWithAnIndependentLibrary) {
  constexpr double kEvenTolerance = 1e-13;
  constexpr double kOddTolerance = 3e-10;
  double worstEven = 0.0;
  double worstOdd = 0.0;
  for (std::int32_t df : {1, 2, 3, 4, 5, 6, 9, 10, 37, 38, 99, 100, 299, 300}) {
    const boost::math::students_t_distribution<double> reference(df);
    for (double t = -40.0; t <= 40.0; t += 0.37) {
      const double error = std::fabs(StudentTProb(df, t) - boost::math::cdf(reference, t));
      double& worst = df % 2 == 0 ? worstEven : worstOdd;
      worst = std::max(worst, error);
    }
  }
  RecordProperty("worst_even_df_error", Scientific(worstEven));
  RecordProperty("worst_odd_df_error", Scientific(worstOdd));
  EXPECT_LE(worstEven, kEvenTolerance);
  EXPECT_LE(worstOdd, kOddTolerance);
}

// Far out, the even-df sum rounds past 1 (at df 496 the discrepancy t of about 37 once made 1 - p
// -4.4e-16); a probability stays within [0, 1] on both sides.
TEST(StudentTProb, StaysAProbabilityFarOut) {
  for (const std::int32_t df : {2, 3, 100, 496, 497, 5000}) {
    for (const double t : {20.0, 37.0, 60.0, 1.0e3, 1.0e8, 1.0e300}) {
      SCOPED_TRACE(testing::Message() << "df " << df << ", t " << t);
      EXPECT_LE(StudentTProb(df, t), 1.0);
      EXPECT_GE(StudentTProb(df, -t), 0.0);
    }
  }
}

TEST(StudentTProb, RejectsArgumentsWithoutAMeaning) {
  EXPECT_THROW(StudentTProb(0, 1.0), EArgumentError);
  EXPECT_THROW(StudentTProb(-3, 1.0), EArgumentError);
  EXPECT_THROW(StudentTProb(5, std::numeric_limits<double>::quiet_NaN()), EArgumentError);
}

}  // namespace
