/*
 * Tests the uniform generator's seed updates and range, then checks each distribution's
 * RandomVariate against the same object's Mean, Variance and CumulativeProbability. RandomSeed1
 * and RandomSeed2 are shared state read and advanced by every draw, so each test sets both before
 * drawing. Draw turns a run of variates into a sample mean, an unbiased variance and the fraction
 * at or below a cut.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "distrib/gamma_distribution.h"
#include "distrib/noncentral_t_distribution.h"
#include "distrib/normal_distribution.h"
#include "distrib/t_distribution.h"
#include "distrib/uniform_random.h"

namespace {

TEST(UniformRandom, FirstDrawFromUnitSeeds) {
  RandomSeed1 = 1;
  RandomSeed2 = 1;
  const long double u = UniformRandom();
  EXPECT_EQ(RandomSeed1, 40014);
  EXPECT_EQ(RandomSeed2, 40692);
  // The expected draw is the new seeds' difference, 40014 - 40692 = -678, raised by 2147483562 and
  // then scaled.
  EXPECT_EQ(u, (40014 - 40692 + 2147483562) * 4.656613E-10L);
}

TEST(UniformRandom, StaysInsideTheOpenUnitInterval) {
  RandomSeed1 = 2147483562;
  RandomSeed2 = 7;
  // ASSERT stops at the first draw that reaches 0 or 1, instead of reporting up to 100000
  // failures.
  for (int i = 0; i < 100000; ++i) {
    const long double u = UniformRandom();
    ASSERT_GT(u, 0.0L);
    ASSERT_LT(u, 1.0L);
  }
}

struct Sample {
  long double mean = 0, variance = 0, fractionAtOrBelow = 0;
};

// Works in two passes because the variance needs the finished mean. Dividing by count - 1 means
// count must be at least 2.
Sample Draw(tDistribution& d, int count, long double cut) {
  std::vector<long double> values(count);
  for (long double& v : values) v = d.RandomVariate();
  Sample s;
  for (const long double v : values) {
    s.mean += v / count;
    if (v <= cut) s.fractionAtOrBelow += 1.0L / count;
  }
  for (const long double v : values) s.variance += (v - s.mean) * (v - s.mean) / (count - 1);
  return s;
}

// Fixed seeds make every run draw the same numbers, so these cannot flake; the tolerances are
// about five standard errors of the sample statistic, so a wrong method still shows.
TEST(RandomVariate, MomentsAndOneProbability) {
  struct Row {
    std::unique_ptr<tDistribution> d;
    long double cut;
    int count;
    // Rows with momentsExist false check only the probability at the cut.
    bool momentsExist;
    const char* source;
  };
  std::vector<Row> rows;
  rows.push_back({std::make_unique<tNormal_distribution>(3.0L, 4.0L), 4.0L, 20000, true, "normal"});
  rows.push_back(
      {std::make_unique<tGamma_distribution>(0.4L, 2.0L), 0.1L, 20000, true, "gamma < 1"});
  rows.push_back(
      {std::make_unique<tGamma_distribution>(1.0L, 2.0L), 0.5L, 20000, true, "gamma = 1"});
  rows.push_back(
      {std::make_unique<tGamma_distribution>(3.7L, 2.0L), 1.5L, 20000, true, "gamma > 1"});
  rows.push_back({std::make_unique<tT_distribution>(1.0L), 1.0L, 20000, false, "t, nu = 1 (disc)"});
  rows.push_back({std::make_unique<tT_distribution>(3.0L), 1.0L, 20000, false, "t, nu = 3 (disc)"});
  rows.push_back(
      {std::make_unique<tT_distribution>(9.0L), 1.0L, 20000, true, "t, ratio of uniforms"});
  rows.push_back({std::make_unique<tT_distribution>(0.5L), 1.0L, 20000, false, "t, nu < 1"});
  rows.push_back({std::make_unique<tNon_central_t_distribution>(12.0L, 1.5L), 2.0L, 2000, true,
                  "non-central t by inversion"});
  // The seeds are set once, so each row continues the previous row's stream, and reordering rows
  // changes every later row's draws.
  RandomSeed1 = 12345;
  RandomSeed2 = 67890;
  for (Row& row : rows) {
    SCOPED_TRACE(row.source);
    const Sample s = Draw(*row.d, row.count, row.cut);
    const long double p = row.d->CumulativeProbability(row.cut);
    // For example, with p = 0.5 and 20000 draws, the tolerance is 5 × sqrt(0.25 / 20000), about
    // 0.0177. Row count widens it: the 2000-draw row gets sqrt(10) times more room.
    EXPECT_NEAR(s.fractionAtOrBelow, p, 5.0L * std::sqrt(p * (1.0L - p) / row.count));
    if (!row.momentsExist) continue;
    const long double variance = row.d->Variance();
    EXPECT_NEAR(s.mean, row.d->Mean(), 5.0L * std::sqrt(variance / row.count));
    // Five standard errors of a sample variance, with room for the heavier tails of t and gamma.
    EXPECT_NEAR(s.variance, variance, 10.0L * variance * std::sqrt(2.0L / row.count));
  }
}

TEST(RandomVariate, TWithThreeDegreesOfFreedom) {
  // Own seeds keep this test independent of the order tests run in.
  RandomSeed1 = 99;
  RandomSeed2 = 4242;
  tT_distribution t(3.0L);
  // About 80.4% of t(3) lies at or below 1.
  EXPECT_NEAR(Draw(t, 20000, 1.0L).fractionAtOrBelow, 0.804L, 0.015L);
}

}  // namespace
