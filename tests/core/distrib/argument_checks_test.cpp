/*
 * Tests the distribution code's argument checks: a tolerance comparison, a whole-number test and
 * the text form of limits. It also tests the checks that raise EArgumentError with a message made
 * from a numbered text and, for limit checks, the limit's text. Rows are traced through each
 * function under the C locale, so decimals print with a point.
 */
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "distrib/argument_checks.h"
#include "distrib/argument_error.h"

namespace {

class ArgumentChecks : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

// The tolerance for this pair lies between 4E-12 and 6E-12; a NaN is never nearly equal to
// anything.
TEST_F(ArgumentChecks, NearlyEqualIsStrictAtTheTolerance) {
  EXPECT_TRUE(NearlyEqual(1.0L, 1.0L + 4E-12L));
  EXPECT_FALSE(NearlyEqual(1.0L, 1.0L + 6E-12L));
  EXPECT_FALSE(NearlyEqual(0.0L, std::numeric_limits<long double>::quiet_NaN()));
}

// A value counts as whole within tolerance of an integer, and only when its magnitude is strictly
// below 2147483647; NaN is not whole.
TEST_F(ArgumentChecks, IsWholeNumber) {
  struct Row {
    long double x;
    bool whole;
    const char* source;
  };
  const Row rows[] = {
      {3.0000000000001L, true, "difference below the tolerance"},
      {3.5L, false, "half"},
      {-7.0L, true, "negative whole"},
      {2147483646.0L, true, "just inside the magnitude bound"},
      {2147483647.0L, false, "the magnitude bound is exclusive"},
      {-2147483647.0L, false, "negative bound"},
      {std::numeric_limits<long double>::quiet_NaN(), false, "NaN"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(IsWholeNumber(row.x), row.whole);
  }
}

// Values within 1E-13 of zero print as "0" with no sign, 1/3 keeps twelve decimals, and 2^80
// prints every digit.
TEST_F(ArgumentChecks, FormatLimitDropsTrailingZerosAndBarePoint) {
  struct Row {
    long double v;
    const char* text;
  };
  const Row rows[] = {
      {0.0L, "0"},
      {1.0L, "1"},
      {2147483647.0L, "2147483647"},
      {-2147483647.0L, "-2147483647"},
      {0.5L, "0.5"},
      {0.25L, "0.25"},
      {1E-13L, "0"},
      {0x1p80L, "1208925819614629174706176"},
      {-1E-13L, "0"},
      {1.0L / 3.0L, "0.333333333333"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatLimit(row.v), row.text);
  }
}

// The message is the identifier's text followed directly by the limit (not the value).
TEST_F(ArgumentChecks, CheckLimitComparesAsTheIdentifierSelects) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  struct Row {
    int id;
    long double value, limit;
    bool raises;
    const char* source;
  };
  // Ids 1301, 1305 and 1309 test greater than; 1302, 1306 and 1310 at least; 1303, 1307 and 1311
  // less than; 1315 at most. Ids 1313, 1304 and the unknown 1399 compare nothing and pass even a
  // NaN, which fails every comparison.
  const Row rows[] = {
      {1301, 0.0L, 0.0L, true, "greater than: equal fails"},
      {1301, 1E-20L, 0.0L, false, "greater than"},
      {1302, -0.5L, 0.0L, true, "at least: below fails"},
      {1302, 0.0L, 0.0L, false, "at least: equal passes"},
      {1303, 5.0L, 5.0L, true, "less than: equal fails"},
      {1305, -1.0L, 0.0L, true, "parameter 2 greater than"},
      {1306, 0.0L, 0.0L, false, "parameter 2 at least"},
      {1307, 3.0L, 2.0L, true, "parameter 2 less than"},
      {1309, 0.0L, 0.0L, true, "parameter 3 greater than"},
      {1310, -1.0L, 0.0L, true, "parameter 3 at least"},
      {1311, 2.0L, 2.0L, true, "parameter 3 less than"},
      {1315, 1.5L, 1.0L, true, "at most: above fails"},
      {1315, 1.0L, 1.0L, false, "at most: equal passes"},
      {1313, 1E9L, -1E9L, false, "no comparison"},
      {1304, 1E9L, -1E9L, false, "whole-number id has no comparison"},
      {1399, nan, 0.0L, false, "unknown id"},
      {1301, nan, 0.0L, true, "NaN fails greater than"},
      {1302, nan, 0.0L, true, "NaN fails at least"},
      {1303, nan, 0.0L, true, "NaN fails less than"},
      {1315, nan, 1.0L, true, "NaN fails at most"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    if (row.raises) {
      try {
        CheckLimit(row.id, row.value, row.limit);
        ADD_FAILURE() << "no exception";
      } catch (const EArgumentError& error) {
        EXPECT_EQ(std::string(error.what()), MessageText(row.id) + FormatLimit(row.limit));
      }
    } else {
      // A check that passes returns true instead of throwing.
      EXPECT_TRUE(CheckLimit(row.id, row.value, row.limit));
    }
  }
}

TEST_F(ArgumentChecks, MessagesNameTheValueAndEndReadyForTheLimit) {
  EXPECT_EQ(MessageText(1301) + FormatLimit(0.0L), "Parameter 1 must be greater than 0");
  EXPECT_EQ(MessageText(1307) + FormatLimit(2147483647.0L),
            "Parameter 2 must be less than 2147483647");
  EXPECT_EQ(MessageText(1315) + FormatLimit(1.0L), "The probability must be at most 1");
  for (int id = 1301; id <= 1315; ++id) EXPECT_FALSE(MessageText(id).empty()) << id;
}

// CheckCondition raises when its condition is true and returns true otherwise; its message is the
// numbered text with no limit appended.
TEST_F(ArgumentChecks, CheckConditionRaisesWithTheTextAlone) {
  EXPECT_TRUE(CheckCondition(false, 1362));
  try {
    CheckCondition(true, 1362);
    ADD_FAILURE() << "no exception";
  } catch (const EArgumentError& error) {
    EXPECT_EQ(std::string(error.what()), MessageText(1362));
  }
}

// NaN and both infinities throw, while a large finite value such as 1E300 passes.
TEST_F(ArgumentChecks, CheckFiniteRejectsNaNAndInfinities) {
  const long double inf = std::numeric_limits<long double>::infinity();
  for (const long double v : {std::numeric_limits<long double>::quiet_NaN(), inf, -inf}) {
    EXPECT_THROW(CheckFinite(v, "x"), EArgumentError);
  }
  EXPECT_NO_THROW(CheckFinite(1E300L, "x"));
}

}  // namespace
