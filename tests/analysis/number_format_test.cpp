/*
 * Checks that FormatLine lays out values as printf's widths and precisions do, that FormatFixed
 * rounds to its precision, and that FormatRoundTrip's text reads back to the exact value.
 */
#include "analysis/number_format.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(FormatLine, FollowsPrintfWidthsAndPrecisions) {
  // The C locale keeps the decimal separator a point, whatever locale the test starts in.
  std::setlocale(LC_ALL, "C");
  struct Row {
    std::string actual;
    const char* expected;
    const char* source;
  };
  const Row rows[] = {
      {FormatLine("%7.3f", {3.0L}), "  3.000", "right-aligned"},
      {FormatLine("%3.3f", {-2.0L}), "-2.000", "wider than the width"},
      {FormatLine("%3D df", {38.0L}), " 38 df", "upper-case integer conversion"},
      {FormatLine("%7d", {40.0L}), "     40", "integer"},
      {FormatLine("%1.6f%%", {2.5871564L}), "2.587156%", "percent sign"},
      {FormatLine("%6.3f ", {0.5L}), " 0.500 ", "trailing literal"},
      {FormatLine("%1.4f", {-0.00001L}), "-0.0000", "negative values keep their sign, as printf"},
      {FormatLine("%2.3f (%3.3f)", {1.0L, 2.0L}), "1.000 (2.000)", "values taken in order"},
      {FormatFixed(1234.5678L, 3, 2), "1234.57", "rounded to the precision"},
  };
  for (const Row& row : rows) {
    // Each row's source names the failing row in the output.
    SCOPED_TRACE(row.source);
    EXPECT_EQ(row.actual, row.expected);
  }
}

TEST(FormatRoundTrip, ReadsBackToTheSameValue) {
  for (const long double value : {0.1L, -2.0084L, 1e-30L, 29.03880000000001L}) {
    // Exact equality, so any lost digit fails, down to 1e-30.
    EXPECT_EQ(std::stold(FormatRoundTrip(value)), value);
  }
  EXPECT_EQ(FormatRoundTrip(78.1), "78.1") << "a double prints as the double it is";
}

}  // namespace
