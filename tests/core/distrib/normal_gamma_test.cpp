#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>

#include "distrib/argument_error.h"
#include "distrib/gamma_distribution.h"
#include "distrib/normal_distribution.h"

namespace {

constexpr long double kPi = 3.14159265358979323846L;

// The incomplete gamma function stops at 5e-12 relative; 1e-11 leaves room for the rest.
constexpr long double kSeriesTolerance = 1E-11L;

TEST(NormalDistribution, StandardValues) {
  tNormal_distribution normal(0.0L, 1.0L);
  struct Row {
    long double x, expected, tolerance;
    const char* source;
  };
  const Row rows[] = {
      {1.96L, 0.9750021L, 5E-8L, "seven-digit table value"},
      {-1.96L, 0.0249979L, 5E-8L, "seven-digit table value"},
      {0.0L, 0.5L, 0.0L, "centre"},
      {-3E9L, 0.0L, 0.0L, "below the support"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_NEAR(normal.CumulativeProbability(row.x), row.expected, row.tolerance);
  }
  EXPECT_NEAR(normal.Density(0.0L), 1.0L / std::sqrt(2.0L * kPi), 1E-18L);
  EXPECT_NEAR(normal.Quantile(0.975L), 1.959963985L, 1E-9L);
}

TEST(NormalDistribution, MeanAndVarianceParameters) {
  tNormal_distribution normal(10.0L, 4.0L);
  EXPECT_EQ(normal.StandardDeviation(), 2.0L);
  EXPECT_EQ(normal.CumulativeProbability(10.0L), 0.5L);
  EXPECT_EQ(normal.Mean(), 10.0L);
  EXPECT_EQ(normal.Variance(), 4.0L);
}

// Far from zero, (m + s) - (m - s) rounds away from 2s, and the bracket once skipped its downward
// step: the 1% point of N(1e9, 0.01) came out as the mean - 0.2, where the distribution function
// is 0.0228. References: Boost.Math.
TEST(NormalDistribution, QuantileFarFromZero) {
  for (const long double mean : {0.0L, -3.0L, 1e6L, 1e9L, -1e9L}) {
    tNormal_distribution normal(mean, 0.01L);
    const boost::math::normal_distribution<long double> reference(mean, 0.1L);
    for (const long double p : {0.01L, 0.3L, 0.975L}) {
      SCOPED_TRACE(testing::Message()
                   << "mean " << static_cast<double>(mean) << ", p " << static_cast<double>(p));
      // The search stops on a step below 5e-12, or on the last place of a value near 1e9.
      EXPECT_NEAR(normal.Quantile(p), boost::math::quantile(reference, p), 1e-9L);
    }
  }
}

TEST(GammaDistribution, ExponentialCase) {
  tGamma_distribution gamma(1.0L, 2.0L);
  EXPECT_EQ(gamma.Density(0.0L), 2.0L);
  EXPECT_NEAR(gamma.CumulativeProbability(1.0L), 1.0L - std::exp(-2.0L), kSeriesTolerance);
  EXPECT_EQ(gamma.Mean(), 0.5L);
  EXPECT_EQ(gamma.Variance(), 0.25L);
  EXPECT_EQ(gamma.CumulativeProbability(-1.0L), 0.0L);
}

TEST(GammaDistribution, ZeroIsOutsideTheSupportBelowShapeOne) {
  tGamma_distribution small(0.5L, 1.0L);
  EXPECT_FALSE(small.InSupport(0.0L));
  EXPECT_EQ(small.Density(0.0L), 0.0L);
  // The general definition would call the distribution function at 0 again without end.
  EXPECT_EQ(small.CumulativeProbability(0.0L), 0.0L);
  tGamma_distribution two(2.0L, 1.0L);
  EXPECT_TRUE(two.InSupport(0.0L));
  EXPECT_EQ(two.Density(0.0L), 0.0L);
}

// Above shape 500 the Wilson-Hilferty approximation; its values here are the documented ones.
TEST(GammaDistribution, WilsonHilfertyAboveShape500) {
  tGamma_distribution gamma(600.0L, 1.0L);
  EXPECT_NEAR(gamma.CumulativeProbability(560.0L), 0.0488L, 1E-3L);
  EXPECT_NEAR(gamma.CumulativeProbability(640.0L), 0.9465L, 1E-3L);
}

TEST(GammaDistribution, QuantileStaysInTheSupport) {
  for (const long double shape : {0.2L, 1.0L, 3.0L}) {
    tGamma_distribution gamma(shape, 1.0L);
    for (const long double p : {1E-9L, 0.001L, 0.5L}) EXPECT_GE(gamma.Quantile(p), 0.0L);
  }
}

TEST(NormalAndGamma, NonFiniteArgumentsRaise) {
  tNormal_distribution normal(0.0L, 1.0L);
  tGamma_distribution gamma(2.0L, 1.0L);
  for (const long double x :
       {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity(),
        -std::numeric_limits<long double>::infinity()}) {
    EXPECT_THROW(normal.CumulativeProbability(x), EArgumentError);
    EXPECT_THROW(normal.Density(x), EArgumentError);
    EXPECT_THROW(gamma.CumulativeProbability(x), EArgumentError);
    EXPECT_THROW(gamma.Density(x), EArgumentError);
  }
}

}  // namespace
