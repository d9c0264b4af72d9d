#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_t.hpp>

#include "distrib/argument_error.h"
#include "distrib/noncentral_t_distribution.h"
#include "distrib/t_distribution.h"

namespace {

constexpr long double kPi = 3.14159265358979323846L;

// Published values are given to 8-10 significant digits; half a unit of the last digit shown.
TEST(NoncentralT, ReferenceValues) {
  struct Row {
    long double x, nu, delta, expected, tolerance;
    const char* source;
  };
  const Row rows[] = {
      {1.5L, 10.0L, 1.0L, 0.669516848L, 5E-10L, "cdf table"},
      {-0.7L, 10.0L, 1.0L, 0.048129029L, 5E-10L, "cdf table"},
      {2.0L, 5.0L, -1.3L, 0.997328233L, 5E-10L, "cdf table, negative delta"},
      {3.0L, 20.0L, 2.5L, 0.661602874L, 5E-10L, "cdf table"},
      {4.0L, 12.0L, 6.0L, 0.054142597L, 5E-10L, "cdf table"},
      {45.0L, 30.0L, 40.0L, 0.78186475L, 5E-9L, "cdf table, lambda = 800"},
      {0.0L, 8.0L, 2.0L, 0.0227501319L, 5E-11L, "Phi(-2)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    tNon_central_t_distribution t(row.nu, row.delta);
    EXPECT_NEAR(t.CumulativeProbability(row.x), row.expected, row.tolerance);
  }
  EXPECT_NEAR(tNon_central_t_distribution(10.0L, 1.0L).Density(1.5L), 0.3247437677L, 5E-11L);
}

TEST(NoncentralT, DensityAtZeroIsTheScaledCentralDensity) {
  tNon_central_t_distribution t(8.0L, 2.0L);
  const long double expected =
      std::exp(-2.0L) * std::tgamma(4.5L) / (std::sqrt(8.0L * kPi) * std::tgamma(4.0L));
  // ln Gamma is good to about 2e-10 absolute, i.e. relative in the density.
  EXPECT_NEAR(t.Density(0.0L), expected, 2E-10L * expected);
  EXPECT_NEAR(t.Density(0.0L), 0.0523340215L, 5E-11L);
}

TEST(NoncentralT, QuantilesAndMoments) {
  tNon_central_t_distribution t(10.0L, 1.5L);
  // The search stops on a step below 5e-12; the reference values have ten decimals.
  EXPECT_NEAR(t.Quantile(0.975L), 4.2373000654L, 1E-9L);
  EXPECT_NEAR(t.Quantile(0.025L), -0.4828235843L, 1E-9L);
  EXPECT_NEAR(t.Mean(), 1.6255834619L, 1E-9L);
  EXPECT_NEAR(t.Variance(), 1.4199784083L, 1E-9L);
}

// Against Boost.Math on both sides of the thresholds: a mean needs more than 1 degree of freedom
// and a variance more than 2. Below them there is nothing to return (the variance came out as
// -12.57 at 1.5, and the mean failed inside a logarithm at 0.8).
TEST(NoncentralT, MomentsExistOnlyAboveTheirThresholds) {
  for (const long double nu : {1.01L, 1.5L, 2.01L, 3.0L, 40.0L, 1000.0L}) {
    for (const long double delta : {-2.5L, 0.7L, 12.0L}) {
      SCOPED_TRACE(testing::Message()
                   << "nu " << static_cast<double>(nu) << ", delta " << static_cast<double>(delta));
      tNon_central_t_distribution t(nu, delta);
      const boost::math::non_central_t_distribution<long double> reference(nu, delta);
      // ln Gamma's absolute error, some 2e-10, carries into the moments relatively.
      const long double mean = boost::math::mean(reference);
      EXPECT_NEAR(t.Mean(), mean, 1e-8L * std::fabs(mean));
      if (nu > 2) {
        const long double variance = boost::math::variance(reference);
        EXPECT_NEAR(t.Variance(), variance, 1e-7L * variance);
      } else {
        EXPECT_THROW(t.Variance(), EArgumentError);
      }
    }
  }
  for (const long double nu : {0.8L, 1.0L}) {
    tNon_central_t_distribution t(nu, 1.5L);
    EXPECT_THROW(t.Mean(), EArgumentError);
    EXPECT_THROW(t.Variance(), EArgumentError);
  }
}

TEST(NoncentralT, TinyNoncentralityIsTheCentralT) {
  tNon_central_t_distribution noncentral(7.0L, 4E-12L);
  tT_distribution central(7.0L);
  for (const long double x : {-3.0L, 0.0L, 0.8L}) {
    EXPECT_EQ(noncentral.CumulativeProbability(x), central.CumulativeProbability(x));
    EXPECT_EQ(noncentral.Density(x), central.Density(x));
  }
}

// The series for delta and -delta are the same sum reflected; 1e-11 covers their separate
// stopping points.
TEST(NoncentralT, ReflectionInDelta) {
  for (const long double delta : {0.5L, 3.0L, 12.0L}) {
    for (const long double x : {-2.0L, 0.0L, 1.0L, 14.0L}) {
      SCOPED_TRACE(static_cast<double>(delta * 100 + x));
      tNon_central_t_distribution plus(9.0L, delta);
      tNon_central_t_distribution minus(9.0L, -delta);
      EXPECT_NEAR(plus.CumulativeProbability(x), 1.0L - minus.CumulativeProbability(-x), 1E-11L);
      EXPECT_NEAR(plus.Density(x), minus.Density(-x), 1E-11L);
    }
  }
}

TEST(NoncentralT, BadArgumentsRaisePromptly) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  tNon_central_t_distribution t(10.0L, 1.0L);
  for (const long double x : {nan, inf, -inf}) {
    EXPECT_THROW(t.CumulativeProbability(x), EArgumentError);
    EXPECT_THROW(t.Density(x), EArgumentError);
    EXPECT_THROW(t.Quantile(x), EArgumentError);
    EXPECT_THROW(t.SetParameters(10.0L, x, 0.0L), EArgumentError);
    EXPECT_THROW(t.SetParameters(x, 1.0L, 0.0L), EArgumentError);
  }
  for (const long double delta : {65536.0L, -65536.0L, 1E6L, 2147483646.0L}) {
    SCOPED_TRACE(static_cast<double>(delta));
    tNon_central_t_distribution huge(10.0L, delta);
    EXPECT_THROW(huge.CumulativeProbability(1.0L), EArgumentError);
    EXPECT_THROW(huge.Density(1.0L), EArgumentError);
    EXPECT_THROW(huge.Quantile(0.5L), EArgumentError);
  }
}

}  // namespace
