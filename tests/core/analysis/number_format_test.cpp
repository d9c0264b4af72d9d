#include "analysis/number_format.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <string>

#include "distrib/argument_error.h"

namespace {

TEST(FormatLine, FollowsPrintfWidthsAndPrecisions) {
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
    SCOPED_TRACE(row.source);
    EXPECT_EQ(row.actual, row.expected);
  }
}

// Every format the program prints with, against the C library's printf in the C locale: the
// report's bytes stay those printf gives, ties and far-out values included.
TEST(FormatLine, GivesTheBytesOfTheCLibrarysPrintf) {
  std::setlocale(LC_ALL, "C");
  const char* const floatFormats[] = {"%7.3f", "%3.4f", "%2.3f", "%3.3f", "%1.6f",
                                      "%1.4f", "%6.3f", "%1.3f", "%7.4f", "%8.2f"};
  const long double values[] = {
      0.0L,       -0.0L,           0.5L,      1.5L,     2.5L,      0.125L,
      0.00005L,   0.00015L,        99.99995L, -2.0084L, -0.00001L, 1e-30L,
      6.5L,       -57753736.421L,  1e20L,     -1e20L,   1e300L,    29.03880000000001L,
      0.0004999L, 123456.7890125L, 2.5871564L};
  std::array<char, 512> expected{};
  for (const char* format : floatFormats) {
    std::string cFormat(format);
    cFormat.insert(cFormat.size() - 1, "L");
    for (const long double value : values) {
      std::snprintf(expected.data(), expected.size(), cFormat.c_str(), value);
      EXPECT_EQ(FormatLine(format, {value}), expected.data()) << format << " " << value;
      // A double, as the matrix sections pass, prints as the same value would in extended form.
      const auto narrowed = static_cast<double>(value);
      std::snprintf(expected.data(), expected.size(), format, narrowed);
      EXPECT_EQ(FormatLine(format, {narrowed}), expected.data()) << format << " " << narrowed;
    }
  }
  for (const char* format : {"%7d", "%3d", "%1d"}) {
    for (const int value : {0, 4, 38, -5, 2147483647, -2147483647 - 1}) {
      std::snprintf(expected.data(), expected.size(), format, value);
      EXPECT_EQ(FormatLine(format, {static_cast<long double>(value)}), expected.data())
          << format << " " << value;
    }
  }
}

// It once printed 0 for a missing value and cut the fraction off for %d.
TEST(FormatLine, RefusesValuesThatDoNotMatchThePattern) {
  EXPECT_THROW(FormatLine("%7.3f to %7.3f", {1.0L}), EArgumentError);
  EXPECT_THROW(FormatLine("%7.3f", {1.0L, 2.0L}), EArgumentError);
  EXPECT_THROW(FormatLine("%3d df", {38.5L}), EArgumentError);
  EXPECT_THROW(FormatLine("%3d df", {1e30L}), EArgumentError);
}

TEST(FormatRoundTrip, ReadsBackToTheSameValue) {
  for (const long double value : {0.1L, -2.0084L, 1e-30L, 29.03880000000001L}) {
    EXPECT_EQ(std::stold(FormatRoundTrip(value)), value);
  }
  EXPECT_EQ(FormatRoundTrip(78.1), "78.1") << "a double prints as the double it is";
}

}  // namespace

// Worked by hand: the most significant digits to which both ends of the bound round alike.
TEST(FormatCertain, PrintsOnlyTheDigitsTheBoundLeavesCertain) {
  struct Row {
    long double value;
    long double error;
    const char* expected;
  };
  const Row rows[] = {
      {1.23456789L, 0, "1.23456789"},                 // no error: the round trip
      {1.23456789L, 1e-9L, "1.23456789"},             // 1.234567889 to 1.234567891
      {-2.5L, 0.01L, "-2.5"},                         // -2.51 to -2.49
      {99.96L, 0.05L, "100"},                         // 99.91 to 100.01: two digits agree
      {0.5L, 1.0L, "0"},                              // the bound reaches across 0
      {2.0e-300L, 1.0e-310L, "2e-300"},               // far below the double range's digits
      {3501.6762819605010L, 1e-9L, "3501.67628196"},  // 3501.6762819595 to 3501.6762819615
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(FormatCertain(row.value, row.error), row.expected);
  }
}
