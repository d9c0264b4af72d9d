// FindNoncentrality against the search it replaced (reference_noncentrality.h), which compares t
// with a full quantile at every step. The returned value is the last midpoint, whose binary
// digits record every bracketing and bisection decision, so equal results mean the same
// sequence of decisions; the comparison is exact, and so is that of any message raised.

#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_t.hpp>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>

#include "core/probability/reference_noncentrality.h"
#include "distrib/noncentral_t_distribution.h"
#include "probability/noncentrality.h"
#include "probability/quantile_comparison.h"

namespace {

// The levels the analysis passes: 0.975, 0.025, 0.95 and 0.05 as written for the percentage
// limits, and the same levels derived from the confidence level 95 for the effect-size limits.
constexpr long double kConfidence = 95;
const long double kLevels[] = {
    0.975L,
    0.025L,
    0.95L,
    0.05L,
    (1 - kConfidence / 100) / 2 + kConfidence / 100,
    (1 - kConfidence / 100) / 2,
    kConfidence / 100,
    1 - kConfidence / 100,
};

// The value returned, or the text of what was raised, so that both are compared alike.
template <class Search>
std::string Outcome(Search search, long double df, long double t, long double q) {
  try {
    // Hexadecimal, every bit of the value.
    char text[64];
    std::snprintf(text, sizeof text, "%La", search(df, t, q));
    return text;
  } catch (const std::exception& error) {
    return std::string("raised: ") + error.what();
  }
}

void ExpectSameAsReference(long double df, long double t, long double q) {
  SCOPED_TRACE("df " + std::to_string(df) + ", t " + std::to_string(t) + ", q " +
               std::to_string(q));
  const auto search = [](long double d, long double x, long double p) {
    return FindNoncentrality(d, x, p);
  };
  EXPECT_EQ(Outcome(search, df, t, q), Outcome(ReferenceFindNoncentrality, df, t, q));
}

TEST(NoncentralityIdentity, TheWorkedExamplesSearchesAtEveryLevel) {
  constexpr long double kWorkedExampleDf = 38;
  constexpr long double kWorkedExampleObserved = -10.7174899023426388363L;
  for (const long double q : kLevels)
    ExpectSameAsReference(kWorkedExampleDf, kWorkedExampleObserved, q);
}

// Few and many degrees of freedom (the central t turns into the normal approximation above
// 1000), t of either sign from 0 to 10,000, roots near 0 where the library's central t answers,
// and flat distribution functions (small df, large |t|) where many decisions are in doubt.
TEST(NoncentralityIdentity, ATableOfDegreesOfFreedomAndObservedValues) {
  struct Row {
    long double df;
    long double t;
  };
  const Row rows[] = {
      {2, -3},       {2, 0.5L},   {3, 25},       {4, -0.01L},  {5, 1.96L},   {10, 0},
      {38, 4},       {38, 1.96L}, {100, -40},    {250, 0.1L},  {1000, 2.5L}, {1001, -7},
      {1001, 1.96L}, {5000, 60},  {5000, -0.3L}, {5000, -400},
  };
  for (const Row& row : rows) {
    for (const long double q : {0.975L, 0.025L, 0.95L, 0.05L})
      ExpectSameAsReference(row.df, row.t, q);
  }
}

TEST(NoncentralityIdentity, ObservedValuesOfTenThousand) {
  // The reference needs seconds where the root lies in the thousands; one search of each sign.
  ExpectSameAsReference(2, 10000, 0.975L);
  ExpectSameAsReference(2, -10000, 0.025L);
}

// Random searches over the analysis's range: df 2 to 5000 and |t| from 0.01 to 300, both
// log-uniform, at the four levels.
TEST(NoncentralityIdentity, RandomSearches) {
  constexpr int kSearches = 160;
  std::mt19937_64 engine(14);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const long double levels[] = {0.975L, 0.025L, 0.95L, 0.05L};
  for (int i = 0; i < kSearches; ++i) {
    const long double df = std::floor(2 + std::pow(4999.0, uniform(engine)));
    const long double sign = uniform(engine) < 0.5 ? -1 : 1;
    const long double t = sign * std::pow(10.0, -2 + 4.5 * uniform(engine));
    ExpectSameAsReference(df, t, levels[i % 4]);
  }
}

// Near ties: roots placed on a point the search evaluates (a bracket end or a dyadic midpoint of
// the bisection, 0 among them) or within 1e-15 to 1e-8 of it, where the answer of a step rests
// on the last digits of the quantile. The observed t is the q-quantile at that root, from
// Boost.Math. df 2 to 5000, the four levels, roots up to 256 in magnitude. A search takes some
// 7 ms; every run takes 300, the opt-in test below 1,200 (the first 300 the same).
void ExpectNearTiesAsReference(int searches) {
  constexpr int kLargestBracketPower = 8;
  constexpr int kDeepestMidpoint = 20;
  const long double offsets[] = {0,      1e-15L,  -1e-15L, 1e-12L, -1e-12L,
                                 1e-10L, -1e-10L, 1e-8L,   -1e-8L};
  const long double levels[] = {0.975L, 0.025L, 0.95L, 0.05L};
  std::mt19937_64 engine(19);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  for (int i = 0; i < searches; ++i) {
    const long double df = std::floor(2 + std::pow(4999.0, uniform(engine)));
    const long double q = levels[i % 4];
    // The bracket [2^(k-1), 2^k] the doubling ends on, or the first one, [-1, 1].
    const int k = static_cast<int>(uniform(engine) * (kLargestBracketPower + 1));
    const long double lo = k == 0 ? -1 : std::ldexp(1.0L, k - 1);
    const long double hi = k == 0 ? 1 : std::ldexp(1.0L, k);
    long double point;
    if (uniform(engine) < 0.2) {
      point = uniform(engine) < 0.5 ? lo : hi;
    } else {
      const int depth = 1 + static_cast<int>(uniform(engine) * kDeepestMidpoint);
      const long double odd = 2 * std::floor(uniform(engine) * std::ldexp(1.0L, depth - 1)) + 1;
      point = lo + (hi - lo) * odd / std::ldexp(1.0L, depth);
    }
    if (uniform(engine) < 0.5) point = -point;
    const long double root = point + offsets[(i / 4) % std::size(offsets)];
    const long double t =
        boost::math::quantile(boost::math::non_central_t_distribution<long double>(df, root), q);
    ExpectSameAsReference(df, t, q);
  }
}

TEST(NoncentralityIdentity, RootsOnAndBesideThePointsTheSearchEvaluates) {
  ExpectNearTiesAsReference(300);
}

// With the long tests (ctest -L long).
TEST(NoncentralityIdentity, DISABLED_TwelveHundredRootsOnAndBesideThePointsTheSearchEvaluates) {
  ExpectNearTiesAsReference(1200);
}

// Every input the reference rejects is rejected with the same message: arguments the
// distribution refuses, levels at or near 0 and 1 (left to the library, as they meet the ends of
// its support), fewer than 2 degrees of freedom, and roots beyond the non-centralities the
// library accepts.
TEST(NoncentralityIdentity, TheSameRejections) {
  struct Row {
    long double df;
    long double t;
    long double q;
  };
  const Row rows[] = {
      {0, 1, 0.5L},      {-3, 1, 0.5L},      {38, 1, 1.5L},        {38, 1, -0.5L},
      {38, 1, 0},        {38, 1, 1},         {38, 1, 1e-13L},      {38, 1, 1 - 1e-13L},
      {0.5L, 3, 0.975L}, {1.5L, -2, 0.025L}, {5000, -33000, 0.5L},
  };
  for (const Row& row : rows) ExpectSameAsReference(row.df, row.t, row.q);
}

// Beyond 1e7 degrees of freedom, where a whole reference search takes some 15 s, single
// decisions against the library's quantile: at and beside the root, where the library's own
// functions decide, and away from it, where the enclosure does.
TEST(NoncentralityIdentity, DecisionsBeyondTenMillionDegreesOfFreedom) {
  constexpr long double kDf = 1.0e8L - 2;
  constexpr long double kQ = 0.975L;
  const auto expectSameDecision = [&](long double t, long double delta) {
    SCOPED_TRACE("t " + std::to_string(t) + ", delta " + std::to_string(delta));
    std::string expected;
    try {
      expected = t > tNon_central_t_distribution(kDf, delta).Quantile(kQ) ? "above" : "not above";
    } catch (const std::exception& error) {
      expected = std::string("raised: ") + error.what();
    }
    std::string ours;
    try {
      ours = QuantileComparison(kDf, t, kQ, {}).TAbove(delta) ? "above" : "not above";
    } catch (const std::exception& error) {
      ours = std::string("raised: ") + error.what();
    }
    EXPECT_EQ(ours, expected);
  };
  constexpr long double kT = -1.0L;
  const long double root = FindNoncentrality(kDf, kT, kQ);
  for (const long double offset : {-1e-3L, -1e-9L, 0.0L, 1e-9L, 1e-3L, 3.0L}) {
    expectSameDecision(kT, root + offset);
  }
}

}  // namespace
