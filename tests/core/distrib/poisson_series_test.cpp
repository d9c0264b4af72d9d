/*
 * Checks MakePoissonSeries for nu = 10 over several deltas: the start index k, the lowest index
 * kMin, h and the lowerTail it computes. It also checks where PoissonMeanFits draws its limit. The
 * rows imply lambda = delta²/2.
 */
#include <gtest/gtest.h>

#include "distrib/poisson_series.h"

namespace {

TEST(PoissonSeries, SummationRange) {
  struct Row {
    long double delta;
    int k, kMin;
    const char* source;
  };
  const Row rows[] = {
      {1.0L, 0, 0, "lambda 0.5 rounds to even 0"},
      {3.0L, 4, 0, "lambda 4.5 rounds to even 4"},
      {-3.0L, 4, 0, "the sign of delta does not matter"},
      {11.3L, 64, 0, "lambda below 64: summed down to 0"},
      {40.0L, 800, 573, "lambda 800: from 800 down to 573"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const PoissonSeries series = MakePoissonSeries(10.0L, row.delta);
    EXPECT_EQ(series.k, row.k);
    EXPECT_EQ(series.kMin, row.kMin);
    // h stays 5 whatever delta is.
    EXPECT_EQ(series.h, 5.0L);
  }
  // Phi(-2), to the ten digits given; the incomplete gamma stops at 5e-12 relative.
  EXPECT_NEAR(MakePoissonSeries(8.0L, -2.0L).lowerTail, 0.0227501319L, 5E-11L);
}

TEST(PoissonSeries, MeanMustFitThirtyTwoBitIndices) {
  EXPECT_TRUE(PoissonMeanFits(65535.0L));
  // 65535²/2 = 2147418112.5 fits below 2147483647, while 65536²/2 = 2147483648 does not.
  EXPECT_TRUE(PoissonMeanFits(-65535.0L));
  EXPECT_FALSE(PoissonMeanFits(65536.0L));
  EXPECT_FALSE(PoissonMeanFits(-1E9L));
}

}  // namespace
