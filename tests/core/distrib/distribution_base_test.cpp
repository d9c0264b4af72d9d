/*
 * Tests the behaviour that the distribution classes share through tDistribution. It covers how
 * parameters are rejected, with the exact error text, and the parameter counts and supports
 * reported through base-class pointers. It also covers IntervalProbability clamped to [0, 1] and
 * the quantile search: its step hook, its answers at and near p = 0 and 1, its round trips, and
 * its failure on tails beyond the support. Every test builds its own objects, and ExpectRejected
 * is the only shared helper.
 */
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "distrib/argument_checks.h"
#include "distrib/argument_error.h"
#include "distrib/gamma_distribution.h"
#include "distrib/noncentral_t_distribution.h"
#include "distrib/normal_distribution.h"
#include "distrib/t_distribution.h"

namespace {

// Passes only when call throws EArgumentError whose what() equals message. A call that returns is
// recorded as a failure. An exception of any other type leaves the helper and fails the test.
void ExpectRejected(auto call, const std::string& message) {
  try {
    call();
    // Non-fatal, so the other rows of a table still run after one call fails to throw.
    ADD_FAILURE() << "no exception";
  } catch (const EArgumentError& error) {
    EXPECT_EQ(error.what(), message);
  }
}

TEST(DistributionParameters, LimitsAreExclusive) {
  struct Row {
    long double p1, p2;
    std::string message;
  };
  // Each row is one rejected pair and its expected text: MessageText of a code followed by the
  // limit. The limits themselves (0 and 2147483647 for p1, ±2147483647 for p2) are rejected, so
  // the bounds are exclusive. A NaN p1 is reported as the 0 limit, and an infinite p2 as the
  // 2147483647 limit.
  const Row rows[] = {
      {0.0L, 1.0L, MessageText(1301) + "0"},
      {2147483647.0L, 1.0L, MessageText(1303) + "2147483647"},
      {5.0L, -2147483647.0L, MessageText(1305) + "-2147483647"},
      {5.0L, 2147483647.0L, MessageText(1307) + "2147483647"},
      {std::numeric_limits<long double>::quiet_NaN(), 1.0L, MessageText(1301) + "0"},
      {5.0L, std::numeric_limits<long double>::infinity(), MessageText(1307) + "2147483647"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    // The constructor and SetParameters must give the same text. valid is rebuilt on each row, so
    // no row depends on an earlier rejection.
    ExpectRejected([&] { tNon_central_t_distribution(row.p1, row.p2); }, row.message);
    tNon_central_t_distribution valid(5.0L, 1.0L);
    ExpectRejected([&] { valid.SetParameters(row.p1, row.p2, 0.0L); }, row.message);
  }
  // A variance of 0 and one of -1 give the same text, because the message carries the limit and
  // not the value passed.
  ExpectRejected([] { tNormal_distribution(0.0L, 0.0L); }, MessageText(1305) + "0");
  ExpectRejected([] { tNormal_distribution(0.0L, -1.0L); }, MessageText(1305) + "0");
  ExpectRejected([] { tGamma_distribution(1.0L, 0.0L); }, MessageText(1305) + "0");
  ExpectRejected([] { tT_distribution(-1.0L); }, MessageText(1301) + "0");
}

TEST(DistributionParameters, CountsAndSupports) {
  struct Row {
    // unique_ptr to the base lets one table hold each derived type and call it through the virtual
    // interface.
    std::unique_ptr<tDistribution> d;
    int parameterCount;
    long double supportLower;
    const char* source;
  };
  Row rows[] = {
      {std::make_unique<tNormal_distribution>(0.0L, 1.0L), 2, -2147483647.0L, "normal"},
      {std::make_unique<tGamma_distribution>(2.0L, 1.0L), 2, 0.0L, "gamma"},
      {std::make_unique<tT_distribution>(4.0L), 1, -2147483647.0L, "t"},
      {std::make_unique<tNon_central_t_distribution>(4.0L, 1.0L), 2, -2147483647.0L,
       "non-central t"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(row.d->GetParameterCount(), row.parameterCount);
    EXPECT_EQ(row.d->GetSupportLower(), row.supportLower);
    EXPECT_EQ(row.d->GetSupportUpper(), 2147483647.0L);
    // Parameters are numbered from 1 up to GetParameterCount.
    for (int i = 1; i <= row.parameterCount; ++i) EXPECT_FALSE(row.d->Parameter(i).WholeNumber);
  }
}

// A rejected SetParameters has stored the new values, but the object still answers for the old.
TEST(DistributionParameters, RejectedValuesAreStoredButNotUsed) {
  tNon_central_t_distribution t(8.0L, 2.0L);
  const long double before = t.CumulativeProbability(0.5L);
  // 3E9 lies beyond the 2147483647 limit of p2, so the call throws.
  EXPECT_THROW(t.SetParameters(20.0L, 3E9L, 7.0L), EArgumentError);
  EXPECT_EQ(t.Parameter(1).Value, 20.0L);
  EXPECT_EQ(t.Parameter(2).Value, 3E9L);
  // A third value is stored and read back even though GetParameterCount reports 2 for this class.
  EXPECT_EQ(t.Parameter(3).Value, 7.0L);
  EXPECT_EQ(t.CumulativeProbability(0.5L), before);
}

TEST(IntervalProbability, DifferenceOfTheDistributionFunctionClamped) {
  tNormal_distribution normal(0.0L, 1.0L);
  // Reversed bounds give 0 rather than a negative difference.
  EXPECT_EQ(normal.IntervalProbability(1.0L, -1.0L), 0.0L);
  EXPECT_EQ(normal.IntervalProbability(-1.0L, 1.0L),
            normal.CumulativeProbability(1.0L) - normal.CumulativeProbability(-1.0L));
  // A lower bound below the support contributes nothing, so the result equals
  // CumulativeProbability(1) exactly.
  EXPECT_EQ(normal.IntervalProbability(-3E9L, 1.0L), normal.CumulativeProbability(1.0L));
  EXPECT_EQ(normal.IntervalProbability(1.0L, 3E9L), 1.0L - normal.CumulativeProbability(1.0L));
  EXPECT_THROW(normal.IntervalProbability(std::numeric_limits<long double>::quiet_NaN(), 1.0L),
               EArgumentError);
}

// A caller's hook sees every evaluation of the search and can end it by throwing, without
// moving the quantile by a bit when it lets the search run.
TEST(Quantile, SearchStepHookObservesWithoutChangingTheResult) {
  // A type that only the hook throws, so EXPECT_THROW can tell it apart from EArgumentError.
  struct Stop {};
  tNon_central_t_distribution plain(38.0L, -40.0L);
  tNon_central_t_distribution hooked(38.0L, -40.0L);
  int steps = 0;
  hooked.SetSearchStepHook([&steps] { ++steps; });
  // Both objects have the same parameters, so exact equality shows that a counting hook leaves the
  // search untouched.
  EXPECT_EQ(hooked.Quantile(0.025L), plain.Quantile(0.025L));
  EXPECT_GT(steps, 1);

  hooked.SetSearchStepHook([] { throw Stop{}; });
  // The hook's exception leaves Quantile unchanged in type.
  EXPECT_THROW(hooked.Quantile(0.025L), Stop);
}

TEST(Quantile, EndsOfTheProbabilityRange) {
  tNon_central_t_distribution t(10.0L, 1.5L);
  tGamma_distribution gamma(2.0L, 1.0L);
  // p = 0 and any p within 1E-13 of it give the lower support limit, and the same holds near 1 for
  // the upper limit.
  EXPECT_EQ(t.Quantile(0.0L), -2147483647.0L);
  EXPECT_EQ(t.Quantile(1E-13L), -2147483647.0L);
  EXPECT_EQ(t.Quantile(1.0L), 2147483647.0L);
  EXPECT_EQ(t.Quantile(1.0L - 1E-13L), 2147483647.0L);
  // For gamma the lower end is its support bound 0.
  EXPECT_EQ(gamma.Quantile(0.0L), 0.0L);
  // Below 0 and NaN share one message; above 1 and infinity share the other.
  ExpectRejected([&] { t.Quantile(-0.1L); }, MessageText(1302) + "0");
  ExpectRejected([&] { t.Quantile(1.1L); }, MessageText(1315) + "1");
  ExpectRejected([&] { t.Quantile(std::numeric_limits<long double>::quiet_NaN()); },
                 MessageText(1302) + "0");
  ExpectRejected([&] { t.Quantile(std::numeric_limits<long double>::infinity()); },
                 MessageText(1315) + "1");
}

// Round trips hold to about half the bits: the search stops on a 5e-12 step in x.
TEST(Quantile, RoundTripAndSymmetry) {
  tNormal_distribution normal(3.0L, 4.0L);
  tT_distribution t1(1.0L);
  tT_distribution t15(1.5L);
  tNon_central_t_distribution nct(0.7L, 2.0L);
  tGamma_distribution gamma(0.3L, 2.0L);
  tDistribution* const all[] = {&normal, &t1, &t15, &nct, &gamma};
  for (tDistribution* d : all) {
    for (const long double p : {0.01L, 0.2L, 0.5L, 0.9L, 0.99L}) {
      SCOPED_TRACE(static_cast<double>(p));
      // The check goes from p to x and back to p, so the 1E-11 bound covers the search's stopping
      // step as seen through the distribution function.
      EXPECT_NEAR(d->CumulativeProbability(d->Quantile(p)), p, 1E-11L);
    }
  }
  EXPECT_NEAR(normal.Quantile(0.5L), 3.0L, 1E-10L);
  EXPECT_NEAR(t1.Quantile(0.5L), 0.0L, 1E-10L);
  // Even at p = 1E-10 with shape 0.3 the search must not step below the support.
  EXPECT_GE(gamma.Quantile(1E-10L), 0.0L);
}

// Far tails that the support cannot reach end with an error instead of an endless expansion:
// the t with 0.1 degrees of freedom keeps about 12% of its mass beyond 2147483647.
TEST(Quantile, UnreachableProbabilityRaises) {
  tT_distribution t(0.1L);
  EXPECT_THROW(t.Quantile(0.99L), EArgumentError);
  EXPECT_THROW(t.Quantile(0.01L), EArgumentError);
}

}  // namespace
