/*
 * Checks that RealPower gets the special cases exactly (zero exponent, zero base, whole exponents
 * taken as integer powers) and raises EMathError on undefined or overflowing results. Also checks
 * IntegerPower at the int extremes, and FloorToInt's rounding and its 32-bit range.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "distrib/argument_error.h"
#include "distrib/math_error.h"
#include "distrib/real_power.h"

namespace {

TEST(RealPower, ExactCasesAndTheGeneralBranch) {
  struct Row {
    long double base, exponent, expected;
    const char* source;
  };
  const Row rows[] = {
      {0.0L, 0.0L, 1.0L, "0^0 is 1"},
      {-3.0L, 0.0L, 1.0L, "exponent 0"},
      {0.0L, 2.5L, 0.0L, "zero base, positive exponent"},
      {-2.0L, 3.0L, -8.0L, "negative base, whole exponent: integer power"},
      {2.0L, -2.0L, 0.25L, "negative whole exponent"},
      {9.0L, 0.5L, 3.0L, "general branch"},
      {10.0L, 40.0L, 1E40L, "whole exponent by squaring"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // A few units in the last place of extended precision (1e-19 relative).
    EXPECT_NEAR(RealPower(row.base, row.exponent), row.expected, 1E-17L * std::fabs(row.expected));
  }
}

TEST(RealPower, ArithmeticFaultsRaise) {
  EXPECT_THROW(RealPower(-2.0L, 0.5L), EMathError);     // ln of a negative number
  EXPECT_THROW(RealPower(0.0L, -1.0L), EMathError);     // reciprocal of 0
  EXPECT_THROW(RealPower(0.0L, -0.5L), EMathError);     // ln 0
  EXPECT_THROW(RealPower(10.0L, 6000.0L), EMathError);  // overflow
  EXPECT_THROW(IntegerPower(0.0L, -3), EMathError);
}

TEST(RealPower, IntegerPowerHandlesTheMostNegativeExponent) {
  // Written as -2147483647 - 1 so the literal stays an int; a minus sign on 2147483648 would apply
  // to a wider type. Negating this exponent would overflow int.
  EXPECT_EQ(IntegerPower(1.0L, -2147483647 - 1), 1.0L);
  EXPECT_EQ(IntegerPower(-1.0L, 2147483647), -1.0L);
}

TEST(FloorToInt, RoundsTowardMinusInfinity) {
  struct Row {
    long double x;
    int expected;
  };
  // Truncation would give -2 for -2.7 and 0 for -0.1; these rows need the floor.
  const Row rows[] = {{2.7L, 2}, {-2.7L, -3}, {-3.0L, -3}, {0.0L, 0}, {-0.1L, -1}, {773.0L, 773}};
  for (const Row& row : rows)
    EXPECT_EQ(FloorToInt(row.x), row.expected) << static_cast<double>(row.x);
}

// The conversion to a 32-bit integer is undefined outside its range; the edges are the floors'.
TEST(FloorToInt, RaisesBeyondThe32BitRange) {
  // 2147483647.9 floors into range and is accepted, while -2147483648.5 floors to -2147483649,
  // which is out of range.
  EXPECT_EQ(FloorToInt(2147483647.9L), 2147483647);
  EXPECT_EQ(FloorToInt(-2147483648.0L), -2147483647 - 1);
  for (const long double x : {2147483648.0L, -2147483648.5L, 1e30L, -1e4000L,
                              std::numeric_limits<long double>::quiet_NaN()}) {
    EXPECT_THROW(FloorToInt(x), EArgumentError) << static_cast<double>(x);
  }
}

}  // namespace
