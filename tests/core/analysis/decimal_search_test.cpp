// The printf-based decimal texts of the web build against std::to_chars, which the native
// standard library has: the same bytes for the same value.
#include "analysis/decimal_search.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

template <typename Real>
std::string ToChars(Real value) {
  std::array<char, 128> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string ToCharsFixed(long double value, int precision) {
  std::array<char, 512> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, precision);
  return std::string(buffer.data(), result.ptr);
}

// Values where the notation or the digit count changes: powers of ten either side of the point,
// whole numbers with trailing zeros, the ends of the range, halfway digits, negative zero.
std::vector<long double> EdgeValues() {
  std::vector<long double> values = {0.0L,     -0.0L,     1.0L,    -1.0L,      0.1L,    0.5L,
                                     1e-5L,    1e-4L,     1e4L,    1e5L,       1e15L,   1e16L,
                                     1e17L,    123456.0L, 1.5e-7L, 100.0L,     1000.0L, 2.5e21L,
                                     0.00125L, 7e22L,     1e300L,  -3.25e-300L};
  for (int power = -30; power <= 30; ++power) values.push_back(std::pow(10.0L, power));
  return values;
}

// Spread over many orders of magnitude, with every significand bit random.
std::vector<long double> RandomValues(int count) {
  std::mt19937_64 engine(20261217);
  std::uniform_real_distribution<long double> significand(-10.0L, 10.0L);
  std::uniform_int_distribution<int> power(-40, 40);
  std::vector<long double> values;
  for (int k = 0; k < count; ++k)
    values.push_back(significand(engine) * std::pow(10.0L, power(engine)));
  return values;
}

constexpr int kRandomCount = 10000;

}  // namespace

TEST(DecimalSearch, ShortestDoubleIsToChars) {
  auto values = EdgeValues();
  for (long double value : RandomValues(kRandomCount)) values.push_back(value);
  for (long double extended : values) {
    const double value = static_cast<double>(extended);
    ASSERT_EQ(ShortestDoubleBySearch(value), ToChars(value)) << std::hexfloat << value;
  }
}

TEST(DecimalSearch, ShortestExtendedIsToChars) {
  static_assert(std::numeric_limits<long double>::digits == 64,
                "the native build's long double is the format the search imitates");
  auto values = EdgeValues();
  for (long double value : RandomValues(kRandomCount)) values.push_back(value);
  for (long double value : values)
    ASSERT_EQ(ShortestExtendedBySearch(value), ToChars(value)) << std::hexfloat << value;
}

TEST(DecimalSearch, FixedIsToChars) {
  for (long double value : RandomValues(kRandomCount / 10)) {
    if (std::fabs(value) > 1e30L) continue;
    for (int precision : {0, 1, 3, 4, 6, 20})
      ASSERT_EQ(FixedByPrintf(value, precision), ToCharsFixed(value, precision))
          << std::hexfloat << value << " to " << precision;
  }
  EXPECT_EQ(FixedByPrintf(std::numeric_limits<long double>::infinity(), 2), "inf");
}

TEST(DecimalSearch, ScientificIsToChars) {
  for (long double value : RandomValues(kRandomCount / 10)) {
    for (int precision : {0, 1, 5, 14, 20}) {
      std::array<char, 64> buffer;
      const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::scientific, precision);
      ASSERT_EQ(ScientificByPrintf(value, precision), std::string(buffer.data(), result.ptr))
          << std::hexfloat << value << " to " << precision;
    }
  }
}

// The shortest notation of a value's leading digits, worked by hand.
TEST(DecimalSearch, PutsDigitsInTheShortestNotation) {
  EXPECT_EQ(InShortestNotation("1.2340e+03"), "1234");
  EXPECT_EQ(InShortestNotation("1.23e+05"), "123000");
  EXPECT_EQ(InShortestNotation("-2.5e+00"), "-2.5");
  EXPECT_EQ(InShortestNotation("2.0e-300"), "2e-300");
  EXPECT_EQ(InShortestNotation("1.5e-03"), "0.0015");
  EXPECT_EQ(InShortestNotation("1.2e+25"), "1.2e+25");
}

// A wider value is taken at the native format's precision: 1 + 2^-70 is 1 there, 1 + 2^-62 is not.
TEST(DecimalSearch, RoundsToTheNativeSignificand) {
  EXPECT_EQ(RoundToSignificantBits(1.0L + std::ldexp(1.0L, -62), 64), 1.0L + std::ldexp(1.0L, -62));
  EXPECT_EQ(RoundToSignificantBits(1.0L + std::ldexp(1.0L, -63), 60), 1.0L);
  EXPECT_EQ(RoundToSignificantBits(1.0L + std::ldexp(1.0L, -60), 60), 1.0L)
      << "a tie goes to the even significand";
  EXPECT_EQ(RoundToSignificantBits(1.0L + 3 * std::ldexp(1.0L, -60), 60),
            1.0L + std::ldexp(1.0L, -58))
      << "a tie goes to the even significand";
  EXPECT_EQ(RoundToSignificantBits(-0.1L, 64), -0.1L);
}
