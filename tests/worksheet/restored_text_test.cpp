/*
 * Checks RestoredText against a table of rows, each giving a value, the exact text expected and a
 * reason, covering the switch between plain and exponent notation, rounding to six significant
 * digits, dropping trailing zeros, and the sign. Row 999999.5, for instance, rounds to 1000000 and
 * so needs seven integer digits, which gives "1E6".
 */
#include "worksheet/restored_text.h"

#include <gtest/gtest.h>

namespace {

struct Row {
  double value;
  const char* expected;
  const char* source;
};

TEST(RestoredText, SixSignificantDigitsPlainOrExponent) {
  const Row rows[] = {
      {1234567.0, "1.23457E6", "seven integer digits switch to exponent notation"},
      {-1234567.0, "-1.23457E6", "negative exponent form"},
      {0.00001, "1E-5", "below 0.0001, no fraction digits left"},
      {0.0001, "0.0001", "0.0001 is still plain"},
      {0.000099999999, "0.0001", "rounds up into the plain range before choosing"},
      {0.00009999, "9.999E-5", "just below 0.0001"},
      {0.12345, "0.12345", "leading zero before the point"},
      {0.1234567, "0.123457", "rounded to six significant digits"},
      {14.50, "14.5", "trailing zeros dropped"},
      {40.0, "40", "point dropped with the fraction"},
      {123456.0, "123456", "six integer digits stay plain"},
      {999999.5, "1E6", "rounding carries into a seventh digit"},
      {0.0, "0", "zero"},
      {-0.0, "0", "negative zero shows as 0"},
      {-2.31, "-2.31", "minus sign leads"},
      {1.5e20, "1.5E20", "large exponent without plus sign or padding"},
      {1e-300, "1E-300", "three-digit negative exponent"},
  };
  for (const Row& row : rows) {
    // All rows share one EXPECT line, so the row's reason is attached to any failure to show which
    // row broke.
    SCOPED_TRACE(row.source);
    EXPECT_EQ(RestoredText(row.value), row.expected);
  }
}

}  // namespace
