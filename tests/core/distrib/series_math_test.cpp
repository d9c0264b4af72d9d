// The series behind the web build's exponential, logarithm and erfc against Boost.Math at 50
// digits, over the whole range of the extended type. Run natively they meet the native
// significand; the errors are counted in units of the type's epsilon, so the same limits hold
// for the 113-bit significand of the web build.
#include "distrib/series_math.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {

using Real50 = boost::multiprecision::cpp_bin_float_50;
using Limits = std::numeric_limits<long double>;

// Relative error in units of epsilon; an expected zero or infinity must be met exactly.
double ErrorInEpsilons(long double value, const Real50& expected) {
  if (expected == 0 || boost::multiprecision::isinf(expected))
    return static_cast<long double>(expected) == value ? 0.0 : Limits::infinity();
  const Real50 error = abs((Real50(value) - expected) / expected);
  return static_cast<double>(error / Real50(Limits::epsilon()));
}

struct Function {
  const char* name;
  std::function<long double(long double)> series;
  std::function<Real50(const Real50&)> reference;
  // The bound on the error, in epsilons, and why it is that size.
  double bound;
};

// exp: the series and eight squarings, each a rounding or two. log and log1p: a handful of
// roundings in the sum. erfc: 1 - erf loses up to 2.3 digits (a factor of 200) on the sum of some
// 60 terms just below 2; the continued fraction and exp(-x^2) add a few roundings above.
const std::vector<Function>& Functions() {
  static const std::vector<Function> functions = {
      {"exp", SeriesExp, [](const Real50& x) { return exp(x); }, 16},
      {"log", SeriesLog, [](const Real50& x) { return log(x); }, 4},
      {"log1p", SeriesLog1p, [](const Real50& x) { return boost::multiprecision::log1p(x); }, 4},
      {"erfc", SeriesErfc, [](const Real50& x) { return erfc(x); }, 3e4},
  };
  return functions;
}

const Function& Named(const char* name) {
  for (const auto& function : Functions())
    if (std::string(function.name) == name) return function;
  throw std::logic_error(name);
}

void ExpectWithin(const Function& function, long double x) {
  const long double value = function.series(x);
  const double error = ErrorInEpsilons(value, function.reference(Real50(x)));
  EXPECT_LE(error, function.bound) << function.name << "(" << x << ") = " << value;
}

}  // namespace

// The ends of the range, where the double-precision functions fail: exp(800) and log(1e-400) are
// ordinary values of the extended type.
TEST(SeriesMath, KeepsTheWholeRangeOfTheExtendedType) {
  struct Row {
    const char* function;
    long double x;
  };
  const Row rows[] = {
      {"exp", 800.0L},   {"exp", -800.0L},    {"exp", 11000.0L},      {"exp", -11000.0L},
      {"exp", 1e-30L},   {"exp", -0.5L},      {"exp", 0.34657359L},   {"exp", 709.9L},
      {"log", 1e-400L},  {"log", 1e4000L},    {"log", 1.0L + 1e-18L}, {"log", 0.7071L},
      {"log", 1.4142L},  {"log", 3.0L},       {"log", Limits::min()}, {"log", Limits::max()},
      {"log1p", 1e-30L}, {"log1p", -1e-20L},  {"log1p", 0.5L},        {"log1p", -0.5L},
      {"log1p", 1e300L}, {"log1p", -0.9999L}, {"log1p", 0.41L},       {"log1p", -0.29L},
      {"erfc", 0.0L},    {"erfc", 1e-10L},    {"erfc", 0.5L},         {"erfc", 1.99L},
      {"erfc", 2.0L},    {"erfc", 5.0L},      {"erfc", 27.0L},        {"erfc", 100.0L},
      {"erfc", -3.0L},   {"erfc", -40.0L},
  };
  for (const Row& row : rows) ExpectWithin(Named(row.function), row.x);
}

// Arguments spread over the range each function is used in.
TEST(SeriesMath, IsAccurateOverRandomArguments) {
  std::mt19937_64 engine(31415926);
  std::uniform_real_distribution<long double> unit(0.0L, 1.0L);
  const int kDraws = 400;
  for (int k = 0; k < kDraws; ++k) {
    const long double u = unit(engine);
    ExpectWithin(Named("exp"), (u - 0.5L) * 22000.0L);
    ExpectWithin(Named("log"), std::pow(10.0L, (u - 0.5L) * 9000.0L));
    ExpectWithin(Named("log1p"), k % 2 ? std::pow(10.0L, (u - 0.8L) * 40.0L)
                                       : -0.999L * std::pow(10.0L, (u - 1.0L) * 30.0L));
    ExpectWithin(Named("erfc"), (u - 0.2L) * 60.0L);
  }
}

TEST(SeriesMath, FollowsTheCLibraryAtTheEdges) {
  EXPECT_EQ(SeriesExp(12000.0L), Limits::infinity());
  EXPECT_EQ(SeriesExp(-12000.0L), 0.0L);
  EXPECT_EQ(SeriesLog(0.0L), -Limits::infinity());
  EXPECT_TRUE(std::isnan(SeriesLog(-1.0L)));
  EXPECT_EQ(SeriesLog1p(-1.0L), -Limits::infinity());
  EXPECT_TRUE(std::isnan(SeriesLog1p(-2.0L)));
  EXPECT_EQ(SeriesErfc(Limits::infinity()), 0.0L);
  EXPECT_EQ(SeriesErfc(-Limits::infinity()), 2.0L);
  EXPECT_EQ(SeriesExp(0.0L), 1.0L);
  EXPECT_EQ(SeriesLog(1.0L), 0.0L);
}

// The nearest value wherever 10^|k| fits the significand (5^k below 2^digits: k up to 27 in 64
// bits, 48 in 113), so a typed number reads the same everywhere.
TEST(SeriesMath, PowersOfTenAreTheNearestValues) {
  const int exact = static_cast<int>(Limits::digits * std::log(2.0) / std::log(5.0));
  for (int exponent = -exact; exponent <= exact; ++exponent) {
    const Real50 exact = pow(Real50(10), exponent);
    EXPECT_EQ(SeriesPowerOfTen(exponent), static_cast<long double>(exact)) << exponent;
  }
}
