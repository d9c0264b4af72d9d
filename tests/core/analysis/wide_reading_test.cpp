// The wide reading of typed decimals against the decimals themselves at 50 digits (Boost's
// cpp_bin_float_50 reads them exactly enough), and what the reading is for: a correlation typed
// within 1e-14 of 1 keeps 1 - r to the reading's error.

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "analysis/input_checks.h"
#include "analysis/wide_reading.h"

namespace {

using Real50 = boost::multiprecision::cpp_bin_float_50;

// The wide value exactly, as the sum of its two nearest extended parts.
Real50 Exactly(WideReal value) {
  const auto high = static_cast<long double>(value);
  const auto low = static_cast<long double>(value - high);
  return Real50(high) + Real50(low);
}

TEST(WideReading, ReadsTheDecimalWithinItsBound) {
  struct Row {
    const char* text;
    const char* decimal;  // the value the text means
  };
  const Row rows[] = {
      {"0.99999999999999", "0.99999999999999"},
      {"-447214", "-447214"},
      {"9904.1", "9904.1"},
      {"1.0000001", "1.0000001"},
      {" 1 000.5", "1000.5"},
      {"12.", "12"},
      {".5", "0.5"},
      {"-0.000000000000000000000000000000000000000000000000000001234",
       "-1.234e-54"},  // past the exact powers of ten
      {"123456.78901234567890123456789012345678901234",
       "123456.78901234567890123456789012345678901234"},
      {"98765432109876543210987654321098765432109876543210",
       "9.876543210987654321098765432109876543210987654321e49"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ASSERT_FALSE(ParseNumber(row.text).inputError);
    const Real50 decimal(row.decimal);
    const Real50 read = Exactly(ReadWide(row.text));
    EXPECT_LE(abs(read - decimal), Real50(static_cast<long double>(kWideReadError)) * abs(decimal));
  }
}

TEST(WideReading, KeepsOneMinusRWhereADoubleDoesNot) {
  const Real50 truth("1e-14");
  const Real50 wide = Real50(1) - Exactly(ReadWide("0.99999999999999"));
  const Real50 narrow = Real50(1) - Real50(ParseNumber("0.99999999999999").value);
  EXPECT_LT(abs(wide - truth) / truth, Real50("1e-18"));
  EXPECT_GT(abs(narrow - truth) / truth, Real50("1e-4"));
}

}  // namespace
