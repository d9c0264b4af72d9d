// The error margins the non-centrality searches rest on, measured against Boost.Math at 50
// digits: the distribution function summed over an incomplete beta table (exact mode) and the
// library's own (the default search's shortcuts), the incomplete beta with its step and the
// gamma-function terms behind both, the library quantile's stopping rule, and the root
// enclosure with the error bound it reports. Each test records the worst ratio of error to
// margin it found.

#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/roots.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/probability/measured.h"
#include "core/probability/mixture_reference.h"
#include "distrib/noncentral_t_distribution.h"
#include "probability/beta_fraction.h"
#include "probability/exact_probabilities.h"
#include "probability/gamma_terms.h"
#include "probability/noncentral_cdf_in_delta.h"
#include "probability/quantile_comparison.h"
#include "probability/root_enclosure.h"

namespace {

namespace bm = boost::math;

long double Difference(long double ours, const Real50& reference) {
  return static_cast<long double>(abs(Real50(ours) - reference));
}

// The worst of a set of error-to-margin ratios, where it occurred, and its entry in the output.
struct Worst {
  long double ratio = 0;
  std::string where;

  void Take(long double error, long double margin, const std::string& at) {
    if (error / margin > ratio) {
      ratio = error / margin;
      where = at;
    }
  }
  void Record(const char* name) const {
    ::testing::Test::RecordProperty(name, Scientific(ratio) + " at " + where);
  }
};

struct CdfPoint {
  long double nu;
  long double t;
  long double delta;
};

std::string Describe(const CdfPoint& p) {
  return "nu " + Scientific(p.nu) + ", t " + Scientific(p.t) + ", delta " + Scientific(p.delta);
}

// Degrees of freedom from 2 to 1e8 and |t| up to 1e4, and a t on 38 degrees of freedom whose
// 0.975 root lies just inside the edge of the non-centralities accepted (-32767.95; the worked
// example's case scoring -40122.8), at the non-centralities of the limits (the roots at levels
// 0.975 and 0.025) and beside the small ones where the library's normal
// term changes form. Each 30-digit integral takes a quarter of a second, so every run takes one
// level of a spread of rows; the whole table (54 points, some 20 s) is the opt-in test below.
enum class Reach { kEveryRun, kWholeTable };

std::vector<CdfPoint> CdfPoints(Reach reach) {
  struct Row {
    long double nu;
    long double t;
    bool everyRun;
  };
  const Row rows[] = {
      {2, -3, true},       {2, 0.5L, false},        {2, 25, false},           {3, -0.01L, false},
      {3, 4.3L, true},     {5, 1.96L, false},       {38, -10.7L, true},       {38, 6.5L, false},
      {38, 300, true},     {250, 0.1L, false},      {1000, 2.5L, true},       {1001, -7, false},
      {5000, -400, true},  {1e5L, 145, true},       {1e5L, -3, false},        {1e7L, 40, false},
      {1e7L, -2000, true}, {1e8L, 1.96L, false},    {1e8L, -80, true},        {38, 13252.9L, false},
      {2, 1e4L, false},    {1e8L, -10659.1L, true}, {38, -26779.4715L, true},
  };
  const bool whole = reach == Reach::kWholeTable;
  std::vector<CdfPoint> points;
  for (const Row& row : rows) {
    if (!whole && !row.everyRun) continue;
    for (const long double q : {0.975L, 0.025L}) {
      if (!whole && q == 0.025L) continue;
      points.push_back({row.nu, row.t, ExactNoncentrality(row.nu, row.t, q, {}).value});
    }
  }
  for (const long double delta : {-2e-5L, -1.1e-5L, 1.1e-5L, 2e-5L, 1e-3L}) {
    if (!whole && delta != 1.1e-5L) continue;
    points.push_back({2, -4.3L, delta});
    points.push_back({3, 3.18L, delta});
  }
  return points;
}

void ExpectDistributionFunctionsWithinMargins(Reach reach) {
  Worst exact;
  Worst library;
  for (const CdfPoint& p : CdfPoints(reach)) {
    SCOPED_TRACE(Describe(p));
    const Real50 reference = ReferenceCdf(p.nu, p.t, p.delta);
    const long double ours = NoncentralCdfInDelta(p.nu, p.t).Cdf(p.delta);
    const long double theirs =
        tNon_central_t_distribution(p.nu, p.delta).CumulativeProbability(p.t);
    EXPECT_LT(Difference(ours, reference), kNoncentralCdfError / 10);
    EXPECT_LT(Difference(theirs, reference), QuantileComparison::kClearOfLibrary / 4);
    exact.Take(Difference(ours, reference), kNoncentralCdfError, Describe(p));
    library.Take(Difference(theirs, reference), QuantileComparison::kClearOfLibrary, Describe(p));
  }
  exact.Record("worst_exact_ratio");
  library.Record("worst_library_ratio");
}

TEST(ErrorBounds, TheDistributionFunctionsAgainstFiftyDigits) {
  ExpectDistributionFunctionsWithinMargins(Reach::kEveryRun);
}

// With the long tests (ctest -L long): the whole table. Its worst, 1.0e-15 for ours and
// 1.0e-10 for the library's (both at nu 1e8, t -1.07e4), are those the margins cite.
TEST(ErrorBounds, DISABLED_TheDistributionFunctionsOnTheWholeTable) {
  ExpectDistributionFunctionsWithinMargins(Reach::kWholeTable);
}

// The library's quantile lands where its own distribution function meets the level, and that
// function falls back nowhere near t by more than its stopping rules allow: together what lets
// the default search decide by the function instead of the quantile (kClearOfQuantile).
TEST(ErrorBounds, TheLibraryQuantileKeepsToItsStoppingRule) {
  struct Row {
    long double nu;
    long double delta;
    long double q;
  };
  const Row rows[] = {
      {2, -0.7L, 0.975L}, {2, -2e-6L, 0.025L},       {5, 3, 0.025L},         {1000, 40, 0.05L},
      {1001, -3, 0.95L},  {38, 10283.2856L, 0.975L}, {1e8L, -10659, 0.975L},
  };
  constexpr int kSteps = 200;
  // A span of about 1e-7 in probability either side of the quantile.
  constexpr long double kSpanInProbability = 1e-7L;
  Worst landing;
  Worst jumps;
  for (const Row& row : rows) {
    const std::string where = "nu " + Scientific(row.nu) + ", delta " + Scientific(row.delta) +
                              ", q " + Scientific(row.q);
    SCOPED_TRACE(where);
    tNon_central_t_distribution d(row.nu, row.delta);
    const long double quantile = d.Quantile(row.q);
    const long double density = d.Density(quantile);
    landing.Take(std::fabs(d.CumulativeProbability(quantile) - row.q),
                 QuantileComparison::kClearOfQuantile, where);
    const long double step = kSpanInProbability / density / kSteps;
    long double previous = d.CumulativeProbability(quantile - kSteps / 2 * step);
    for (int i = 1 - kSteps / 2; i <= kSteps / 2; ++i) {
      const long double value = d.CumulativeProbability(quantile + i * step);
      jumps.Take(std::fabs(value - previous - density * step), QuantileComparison::kClearOfQuantile,
                 where);
      previous = value;
    }
  }
  EXPECT_LT(landing.ratio, 0.1L) << landing.where;
  EXPECT_LT(jumps.ratio, 0.25L) << jumps.where;
  landing.Record("worst_landing_ratio");
  jumps.Record("worst_jump_ratio");
}

// Shapes of the table's ends: small and large a (a Poisson index), b = nu / 2 from 1 to 5e7, on
// both sides of the continued fractions' switch-over point.
TEST(ErrorBounds, TheIncompleteBetaAndItsStepAgainstFiftyDigits) {
  constexpr long double kPowerRoundings = 64;
  struct Row {
    long double y;
    long double a;
    long double b;
  };
  const Row rows[] = {
      {0.3L, 0.5L, 1},     {0.9L, 0.5L, 1},      {0.5L, 1, 19},          {0.99L, 20.5L, 19},
      {0.2L, 3.5L, 500},   {0.8L, 100.5L, 2.5L}, {0.999L, 5e7L, 19},     {0.99999L, 5e7L, 19},
      {1e-6L, 0.5L, 5e7L}, {0.5L, 1e6L, 1e6L},   {0.50001L, 1e6L, 1e6L}, {0.01L, 50, 5000},
  };
  Worst value;
  Worst step;
  for (const Row& row : rows) {
    const std::string where =
        "y " + Scientific(row.y) + ", a " + Scientific(row.a) + ", b " + Scientific(row.b);
    SCOPED_TRACE(where);
    const BetaWithStep ours = IncompleteBetaWithStep(row.y, 1 - row.y, row.a, row.b);
    const Real50 y(row.y), a(row.a), b(row.b);
    const Real50 referenceValue = bm::ibeta(a, b, y);
    // y^a (1 - y)^b / (a B(a, b)) = (d/dy I_y(a, b)) y (1 - y) / a.
    const Real50 referenceStep = bm::ibeta_derivative(a, b, y) * y * (1 - y) / a;
    value.Take(Difference(ours.value, referenceValue), ours.error, where);
    // The step is the power term over a: a few roundings, and those of its logarithm's two
    // largest parts, y b and (1 - y) a, magnified by the exponential.
    const long double stepMargin = std::numeric_limits<long double>::epsilon() *
                                   (kPowerRoundings + 4 * (row.y * row.b + (1 - row.y) * row.a)) *
                                   ours.step;
    step.Take(Difference(ours.step, referenceStep), stepMargin, where);
  }
  EXPECT_LT(value.ratio, 0.5L) << value.where;
  EXPECT_LT(step.ratio, 0.5L) << step.where;
  value.Record("worst_beta_value_ratio");
  step.Record("worst_beta_step_ratio");
}

// The gamma-function terms the weights and the beta table start from, against 50-digit
// ln Gamma; their errors must stay at a few roundings of values of order 1, whatever the size of
// the arguments.
TEST(ErrorBounds, TheGammaTermsAgainstFiftyDigits) {
  const Real50 halfLnTwoPi = log(2 * bm::constants::pi<Real50>()) / 2;
  const auto remainder = [&](const Real50& x) {
    return bm::lgamma(x) - ((x - Real50(0.5)) * log(x) - x + halfLnTwoPi);
  };
  constexpr long double kRoundings = 1e-17L;
  Worst worst;
  for (const long double x : {1e-3L, 0.5L, 1.0L, 7.25L, 14.99L, 15.0L, 15.5L, 1e3L, 1e8L}) {
    worst.Take(Difference(StirlingRemainder(x), remainder(Real50(x))), kRoundings,
               "remainder at " + Scientific(x));
  }
  for (const long double k : {0.0L, 1.0L, 37.0L, 1e4L, 5e7L, 5.4e8L}) {
    const Real50 kk(k);
    worst.Take(Difference(LnGammaRatioHalf(k), bm::lgamma(kk + 1) - bm::lgamma(kk + Real50(1.5))),
               kRoundings, "ratio at " + Scientific(k));
    for (const long double lambda : {0.3L, 40.0L, 5e7L}) {
      if (std::fabs(k - lambda) > 12 * std::sqrt(lambda) + 40) continue;
      const Real50 l(lambda);
      // Far from the mode the weight's logarithm is large, and its last place with it.
      const Real50 reference = -l + kk * log(l) - bm::lgamma(kk + 1);
      worst.Take(Difference(LnPoissonWeight(k, lambda), reference),
                 kRoundings + 4 * std::numeric_limits<long double>::epsilon() *
                                  static_cast<long double>(abs(reference)),
                 "weight at k " + Scientific(k) + ", lambda " + Scientific(lambda));
    }
  }
  for (const auto& [y, a, b] : {std::tuple{0.3L, 0.5L, 1.0L},
                                {0.999L, 5e7L, 19.0L},
                                {0.5L, 1e6L, 1e6L},
                                {0.01L, 50.0L, 5000.0L}}) {
    const Real50 yy(y), aa(a), bb(b);
    const Real50 reference =
        aa * log(yy) + bb * log(1 - yy) + bm::lgamma(aa + bb) - bm::lgamma(aa) - bm::lgamma(bb);
    // Its two largest parts, y b and (1 - y) a, are rounded before the logarithm is taken.
    const long double conditioning =
        std::numeric_limits<long double>::epsilon() * 4 * (y * b + (1 - y) * a);
    worst.Take(Difference(LnBetaPowerTerm(y, 1 - y, a, b), reference), kRoundings + conditioning,
               "power term at a " + Scientific(a) + ", b " + Scientific(b));
  }

  EXPECT_LT(worst.ratio, 1) << worst.where;
  worst.Record("worst_gamma_term_ratio");
}

// Decreasing functions with known roots: steep, flat, flat at the root itself, and one whose
// values carry an error up to the margin, as the distribution function's do. The certified ends
// must hold the root, and the evaluations stay within what Brent's method needs from the start
// given, far below the bisection's count for the bracket it found.
TEST(ErrorBounds, NarrowEnclosureCertifiesEndsAroundKnownRoots) {
  struct Row {
    const char* what;
    std::function<long double(long double)> g;
    long double root;
    long double start;
    long double slope;
    long double margin;
    long double width;
    int maxEvaluations;
  };
  const long double kRoot = 0.7390851332151606416553L;  // the root of cos x = x
  const Row rows[] = {
      {"a line", [](long double x) { return 3 - 2 * x; }, 1.5L, 0, -1, 1e-17L, 1e-15L, 8},
      {"cos x - x", [](long double x) { return std::cos(x) - x; }, kRoot, 2, -1.5L, 1e-18L, 1e-16L,
       12},
      {"a flattening tail", [](long double x) { return std::exp(-x) - std::exp(-30.0L); }, 30, 1,
       -0.3L, 1e-30L, 1e-12L, 30},
      {"a step", [](long double x) { return -std::atan(1e6L * (x - 2)); }, 2, 0, -1, 1e-17L, 1e-14L,
       40},
      {"flat at the root", [](long double x) { return -std::pow(x - 1, 3.0L); }, 1, 3, -0.1L,
       1e-17L, 1e-4L, 60},
      {"values off by up to the margin",
       [](long double x) { return 0.5L - x + 1e-12L * std::sin(1e9L * x); }, 0.5L, -4, -1, 1e-12L,
       1e-9L, 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int evaluations = 0;
    const auto counted = [&](long double x) {
      ++evaluations;
      return row.g(x);
    };
    RootEnclosure enclosure;
    enclosure.margin = row.margin;
    NarrowEnclosure(counted, row.start, row.slope, row.width, enclosure);
    EXPECT_LT(enclosure.above, row.root);
    EXPECT_GT(enclosure.below, row.root);
    EXPECT_LE(enclosure.Width(), row.width);
    EXPECT_LE(evaluations, row.maxEvaluations);
  }
}

// Started within the margin's reach of the root, and asked for a width far below what values
// within the margin can tell apart, the search has only noise to step by: its secants may point
// the wrong way or be far too steep. Both ends must still be certified, near the root.
TEST(ErrorBounds, NarrowEnclosureCertifiesEndsFromAStartOnTheRoot) {
  constexpr long double kRoot = 0.5L;
  constexpr long double kMargin = 1e-12L;
  const auto g = [](long double x) { return kRoot - x + 0.99L * kMargin * std::sin(1e14L * x); };
  constexpr int kStarts = 20;
  for (int k = -kStarts; k <= kStarts; ++k) {
    const long double start = kRoot + k * kMargin / (2 * kStarts);
    SCOPED_TRACE("start " + Scientific(start - kRoot) + " from the root");
    RootEnclosure enclosure;
    enclosure.margin = kMargin;
    NarrowEnclosure(g, start, -1, 1e-15L, enclosure);
    EXPECT_LT(enclosure.above, kRoot);
    EXPECT_GT(enclosure.below, kRoot);
    // Where g clears the margin for certain, with room for the probes' doubling.
    EXPECT_LT(enclosure.Width(), 8 * 2 * kMargin);
  }
}

// Far out in the tail with many degrees of freedom the large-shape series diverges; the tail
// must still come, within its bound of the 50-digit value.
TEST(ErrorBounds, TheStudentTTailHoldsItsBoundWhereTIsLargeAgainstDf) {
  for (const auto& [df, t] :
       {std::pair{200.0L, 200.0L}, {998.0L, 331.484L}, {998.0L, 1000.0L}, {5000.0L, 331.484L}}) {
    SCOPED_TRACE("df " + Scientific(df) + ", t " + Scientific(t));
    const BoundedValue tail = StudentTUpperTail(df, t);
    const Real50 reference =
        bm::cdf(bm::complement(bm::students_t_distribution<Real50>(Real50(df)), Real50(t)));
    EXPECT_GT(tail.value, 0);
    EXPECT_LE(Difference(tail.value, reference), tail.error);
  }
}

// At t = 0 the tail is one half whatever the df, and its bound must be a number: a case on the
// regression line gives exactly this t.
TEST(ErrorBounds, TheStudentTTailIsOneHalfAtZeroWithAFiniteBound) {
  for (const long double df : {2.0L, 38.0L, 5000.0L, 1e8L}) {
    SCOPED_TRACE("df " + Scientific(df));
    const BoundedValue tail = StudentTUpperTail(df, 0.0L);
    EXPECT_EQ(tail.value, 0.5L);
    EXPECT_TRUE(std::isfinite(tail.error));
    EXPECT_LE(tail.error, 1e-15L);
  }
}

// The root that ExactNoncentrality reports lies within the error it reports of the 50-digit
// root, and the Student t tail within its bound.
TEST(ErrorBounds, TheExactProbabilitiesHoldTheirBounds) {
  struct Row {
    long double df;
    long double t;
    long double q;
  };
  const Row rows[] = {
      {2, -3, 0.975L},       {2, 25, 0.025L},   {3, 4.3L, 0.95L},   {38, -10.7L, 0.025L},
      {38, 6.5L, 0.975L},    {1001, -7, 0.05L}, {1e5L, 145, 0.95L}, {1e7L, 40, 0.025L},
      {1e8L, 1.96L, 0.975L}, {38, 1e-3L, 0.5L},
  };
  Worst worst;
  for (const Row& row : rows) {
    const std::string where =
        "df " + Scientific(row.df) + ", t " + Scientific(row.t) + ", q " + Scientific(row.q);
    SCOPED_TRACE(where);
    const BoundedValue ours = ExactNoncentrality(row.df, row.t, row.q, {});
    const Real50 level(row.q);
    const auto g = [&](const Real50& delta) {
      return bm::cdf(bm::non_central_t_distribution<Real50>(Real50(row.df), delta), Real50(row.t)) -
             level;
    };
    // A bracket grown from our root until the sign changes across it.
    Real50 spread = Real50(ours.error) + 1e-24 * std::fmax(1.0L, std::fabs(ours.value));
    Real50 lo = Real50(ours.value) - spread;
    Real50 hi = Real50(ours.value) + spread;
    for (int i = 0; i < 60 && !(g(lo) > 0 && g(hi) < 0); ++i) {
      spread *= 4;
      lo = Real50(ours.value) - spread;
      hi = Real50(ours.value) + spread;
    }
    std::uintmax_t iterations = 100;
    const auto root =
        bm::tools::toms748_solve(g, lo, hi, bm::tools::eps_tolerance<Real50>(120), iterations);
    const Real50 reference = (root.first + root.second) / 2;
    EXPECT_LE(Difference(ours.value, reference), ours.error);
    worst.Take(Difference(ours.value, reference), ours.error, where);

    const BoundedValue tail = StudentTUpperTail(row.df, std::fabs(row.t));
    const Real50 referenceTail = bm::cdf(bm::complement(
        bm::students_t_distribution<Real50>(Real50(row.df)), Real50(std::fabs(row.t))));
    EXPECT_LE(Difference(tail.value, referenceTail), tail.error);
  }
  worst.Record("worst_root_error_ratio");
}

}  // namespace
