#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "distrib/argument_checks.h"
#include "distrib/argument_error.h"
#include "distrib/t_distribution.h"

namespace {

constexpr long double kPi = 3.14159265358979323846L;

TEST(TDistribution, CauchyCase) {
  tT_distribution t(1.0L);
  // The incomplete beta stops at 5e-12 relative.
  EXPECT_NEAR(t.CumulativeProbability(1.0L), 0.75L, 1E-11L);
  // ln Gamma errors cancel at nu = 1 to about 1e-13.
  EXPECT_NEAR(t.Density(0.0L), 1.0L / kPi, 1E-12L);
}

TEST(TDistribution, CentreAndSymmetry) {
  for (const long double nu : {0.5L, 1.0L, 7.0L, 1000.0L, 1000.5L, 1E6L}) {
    SCOPED_TRACE(static_cast<double>(nu));
    tT_distribution t(nu);
    EXPECT_EQ(t.CumulativeProbability(0.0L), 0.5L);
    for (const long double x : {0.3L, 2.0L, 25.0L}) {
      EXPECT_NEAR(t.CumulativeProbability(x) + t.CumulativeProbability(-x), 1.0L, 1E-11L);
    }
  }
}

// The normal approximation takes over above 1000 degrees of freedom, with a visible step.
TEST(TDistribution, NormalApproximationAbove1000) {
  tT_distribution below(1000.0L);
  tT_distribution above(1000.5L);
  EXPECT_NEAR(below.CumulativeProbability(2.0L), 0.977115L, 1E-6L);
  EXPECT_NEAR(above.CumulativeProbability(2.0L), 0.977250L, 1E-6L);
}

TEST(TDistribution, Moments) {
  EXPECT_EQ(tT_distribution(3.0L).Variance(), 3.0L);
  EXPECT_EQ(tT_distribution(5.0L).Mean(), 0.0L);
  struct Row {
    long double nu;
    long double (tDistribution::*moment)();
    int id;
    const char* what;
  };
  const Row rows[] = {{2.0L, &tDistribution::Variance, 1363, "variance"},
                      {2.0L, &tDistribution::StandardDeviation, 1363, "standard deviation"},
                      {1.0L, &tDistribution::Mean, 1362, "mean"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    tT_distribution t(row.nu);
    try {
      (t.*row.moment)();
      ADD_FAILURE() << "no exception";
    } catch (const EArgumentError& error) {
      EXPECT_EQ(error.what(), MessageText(row.id));
    }
  }
}

// The direct product of powers behind the random-draw bound overflows from about nu = 5300.
TEST(TDistribution, LargeDegreesOfFreedomAreAccepted) {
  for (const long double nu : {5000.0L, 6000.0L, 1E9L}) {
    SCOPED_TRACE(static_cast<double>(nu));
    EXPECT_NO_THROW(tT_distribution{nu});
  }
}

}  // namespace
