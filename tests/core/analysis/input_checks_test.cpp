/*
 * Tests how the eight input fields are read and checked. ParseNumber turns a typed text into a
 * double and a fault flag, and NarrowToDouble narrows a long double at the edge of the double
 * range. The Check* functions build the exact warning texts. CheckFields walks the fields in
 * order, returning either CaseInputs or the FieldRejection of the first field that fails. The rows
 * number the fields from 1, so each text sits at index field - 1.
 */
#include "analysis/input_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/narrow_to_double.h"
#include "worked_example.h"

namespace {

TEST(ParseNumber, ReadsTextsAsTheWorksheetDoes) {
  struct Row {
    const char* text;
    double value;
    bool inputError;
    const char* source;
  };
  // The value is checked for faulting texts as well, so each row fixes both the flag and what the
  // reader left behind, whether 0 or the part read before a second point.
  const Row rows[] = {
      {"", 0.0, false, "empty text reads as 0 without a fault"},
      {" ", 0.0, false, "spaces alone read as 0"},
      {"-", 0.0, false, "a lone minus reads as 0"},
      {".", 0.0, false, "a lone point reads as 0"},
      {"-5", -5.0, false, "leading minus"},
      {" -5", 0.0, true, "a space before the minus makes it misplaced"},
      {"5-", 0.0, true, "trailing minus"},
      {"--5", 0.0, true, "two minus signs"},
      {"1.2.3", 1.2, true, "second point keeps the value read so far"},
      {"-1.2.3", -1.2, true, "second point keeps the sign too"},
      {"12.", 12.0, false, "trailing point"},
      {".5", 0.5, false, "leading point"},
      {"-.5", -0.5, false, "minus then point"},
      {"1 000", 1000.0, false, "spaces are skipped anywhere"},
      {"1e3", 0.0, true, "no exponent"},
      {"+5", 0.0, true, "no plus sign"},
      {"1,5", 0.0, true, "a comma is no decimal separator, whatever the locale"},
      {"6.5", 6.5, false, "the worked example's t"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const ParsedNumber parsed = ParseNumber(row.text);
    // The comparison is exact, so each expected value must be the very double the reader's digit
    // sums produce, not merely a close one.
    EXPECT_EQ(parsed.value, row.value) << row.text;
    EXPECT_EQ(parsed.inputError, row.inputError) << row.text;
  }
}

TEST(ParseNumber, FaultAfterAMinusGivesNegativeZero) {
  // The reader negates whatever it holds at the end, so a fault after a leading minus leaves -0.
  const ParsedNumber parsed = ParseNumber("-x");
  EXPECT_TRUE(parsed.inputError);
  EXPECT_EQ(parsed.value, 0.0);
  // -0.0 compares equal to 0.0, so only signbit shows that the minus was applied.
  EXPECT_TRUE(std::signbit(parsed.value));
}

TEST(ParseNumber, LongFractionsKeepEachDigitAtItsPlace) {
  // Each digit is added as d / 10^place with an exact power of ten, so only the roundings of the
  // running sum (at most about one unit in the last place per digit) separate the result from the
  // decimal's nearest double.
  const char* text = "0.123456789012345";
  const double expected = 0.123456789012345;
  // Fifteen fraction digits, each costing at most about one unit of rounding, stay within the
  // bound of 16 relative epsilons.
  EXPECT_NEAR(ParseNumber(text).value, expected,
              16 * expected * std::numeric_limits<double>::epsilon());
}

TEST(ParseNumber, HundredsOfDigitsReadAsInfinity) {
  // Four hundred nines exceed DBL_MAX's 309 digits, so the running sum overflows. Only the value
  // is checked here; CheckFields refuses such a text further down.
  EXPECT_TRUE(std::isinf(ParseNumber(std::string(400, '9')).value));
}

// Any label serves: the messages embed it after "(  ", followed by the field's text or its value.
constexpr const char* kLabel = "Sample size:";

// What the hardware's rounding gives, without the undefined conversion: values up to half a last
// place beyond DBL_MAX round down to it, from there on to infinity.
TEST(NarrowToDouble, RoundsAtTheEdgeOfTheDoubleRange) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const long double halfPlace = 0x1p970L;  // DBL_MAX's last place is 2^971
  struct Row {
    long double value;
    double expected;
  };
  // These rows need a long double wider than double, or the sums would collapse onto kMax. At
  // exactly half a place beyond kMax the tie rounds to even, and kMax's mantissa is odd, so it
  // rounds up to infinity.
  const Row rows[] = {
      {1.5L, 1.5},
      {0.1L, 0.1},
      {kMax, kMax},
      {static_cast<long double>(kMax) + halfPlace / 2, kMax},
      {static_cast<long double>(kMax) + halfPlace, kInf},
      {-static_cast<long double>(kMax) - halfPlace, -kInf},
      {1e4000L, kInf},
      {-1e4000L, -kInf},
  };
  for (const Row& row : rows) EXPECT_EQ(NarrowToDouble(row.value), row.expected);
  // NaN is not equal to itself, so it is checked apart from the rows.
  EXPECT_TRUE(std::isnan(NarrowToDouble(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(FieldMessages, AreTheExactTexts) {
  struct Row {
    std::string actual;
    std::string expected;
    const char* source;
  };
  // A '\r' is each line break. The SD and sample-size checks print the number to three places, so
  // 4.5 shows as 4.500.
  const Row rows[] = {
      {CheckNumericField("", kLabel).message,
       "INPUT ERROR\r\r(  Sample size:  )\r\rData has not been entered in this field.",
       "empty field: two breaks after the heading, no blanks before ')'"},
      {CheckNumericField("4x", kLabel).message,
       "INPUT ERROR\r(  Sample size:  4x  )\r\rEnter numeric data only.",
       "not a number: one break after the heading, '  )'"},
      {CheckPositiveSD(kLabel, 0).value_or(""),
       "INPUT ERROR\r(  Sample size:  0.000  )\rStandard deviations must have a positive value.",
       "SD of 0"},
      {CheckPositiveSD(kLabel, -2).value_or(""),
       "INPUT ERROR\r(  Sample size:  -2.000  )\rStandard deviations must have a positive value.",
       "negative SD"},
      {CheckSampleSize(kLabel, 3).value_or(""),
       "INPUT ERROR\r(  Sample size:  3.000  )\rThe value for sample size must be an integer "
       "greater than 3.",
       "sample size 3"},
      {CheckSampleSize(kLabel, 4.5).value_or(""),
       "INPUT ERROR\r(  Sample size:  4.500  )\rThe value for sample size must be an integer "
       "greater than 3.",
       "fractional sample size"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(row.actual, row.expected);
  }
  EXPECT_EQ(kInvalidEntryMessage,
            "There is an invalid data entry, which will be highlighted once you click 'OK', "
            "please re-enter.");
}

TEST(FieldChecks, PassAndFailAtTheirLimits) {
  EXPECT_TRUE(CheckNumericField("", kLabel).inputError);
  EXPECT_FALSE(CheckNumericField(" ", kLabel).inputError) << "a space is not an empty field";
  EXPECT_FALSE(CheckPositiveSD(kLabel, 0.01));
  EXPECT_TRUE(CheckPositiveSD(kLabel, 0));
  struct Row {
    double value;
    bool passes;
  };
  const Row sizes[] = {{4, true},
                       {4.0, true},
                       {3, false},
                       {4.5, false},
                       {0, false},
                       {-6, false},
                       {2147483647.0, true},
                       // Held as a 32-bit integer, a larger size would wrap.
                       {2147483648.0, false},
                       {1e300, false},
                       {NAN, false}};
  // A returned message means a failure, so a size passes only when none is returned. NaN fails
  // because every comparison with it is false.
  for (const Row& row : sizes) {
    EXPECT_EQ(!CheckSampleSize(kLabel, row.value).has_value(), row.passes) << row.value;
  }
}

TEST(CheckFields, AcceptsTheWorkedExample) {
  const CheckedFields checked = CheckFields(WorkedExampleTexts(), DefaultFieldLabels());
  ASSERT_TRUE(std::holds_alternative<CaseInputs>(checked));
  const CaseInputs in = std::get<CaseInputs>(checked);
  EXPECT_EQ(in.meanX, 100);
  EXPECT_EQ(in.t, static_cast<long double>(6.5));
  EXPECT_EQ(in.n, 40);
  EXPECT_EQ(in.caseY, 80);
}

TEST(CheckFields, StopsAtTheFirstFailingField) {
  struct Row {
    int field;
    const char* text;
    int otherField;  // 0 for none
    const char* otherText;
    int expectedField;
    const char* source;
  };
  // The rows hold this string's c_str(), so it must outlive the rows and be declared before them.
  const std::string tooLarge(400, '9');
  const Row rows[] = {
      {2, "", 6, "2", 2, "only the empty SD is reported, not the bad sample size after it"},
      {1, "", 0, "", 1, "field 1 empty"},
      {4, "0", 0, "", 4, "SD of Y zero"},
      {6, "4.5", 8, "", 6, "sample size before the empty case score"},
      {8, "", 0, "", 8, "case score on Y empty"},
      {5, "abc", 7, "x", 5, "t not numeric"},
      {7, tooLarge.c_str(), 0, "", 7, "a pasted number too large is refused"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    auto texts = WorkedExampleTexts();
    // The first text changed is the one expected to fail. The second, when otherField is not 0, is
    // a later field that must go unreported.
    texts[row.field - 1] = row.text;
    if (row.otherField) texts[row.otherField - 1] = row.otherText;
    const CheckedFields checked = CheckFields(texts, DefaultFieldLabels());
    ASSERT_TRUE(std::holds_alternative<FieldRejection>(checked));
    const FieldRejection& rejection = std::get<FieldRejection>(checked);
    EXPECT_EQ(rejection.field, row.expectedField);
    EXPECT_EQ(rejection.kind, MessageKind::Warning);
    // kFieldPrompts is indexed from 0, and the message must name the failing field's own prompt.
    EXPECT_NE(rejection.message.find(kFieldPrompts[row.expectedField - 1]), std::string::npos)
        << rejection.message;
  }
}

TEST(CheckFields, ReadsOnlyTheFieldsInUse) {
  auto texts = WorkedExampleTexts();
  texts[6] = "";
  texts[7] = "junk";
  // With a count of 6 only the first six fields are read. So field 7 left empty and field 8
  // holding junk raise nothing, and caseX keeps its default of 0.
  const CheckedFields checked = CheckFields(texts, DefaultFieldLabels(), 6);
  ASSERT_TRUE(std::holds_alternative<CaseInputs>(checked));
  EXPECT_EQ(std::get<CaseInputs>(checked).caseX, 0);
}

TEST(CheckFields, SampleSizeIsTruncatedToAnInteger) {
  auto texts = WorkedExampleTexts();
  // "4.0" passes the integer check, and the stored n drops the fraction.
  texts[5] = "4.0";
  const CheckedFields checked = CheckFields(texts, DefaultFieldLabels());
  ASSERT_TRUE(std::holds_alternative<CaseInputs>(checked));
  EXPECT_EQ(std::get<CaseInputs>(checked).n, 4);
}

}  // namespace
