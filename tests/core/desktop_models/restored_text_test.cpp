#include "desktop_models/restored_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis/input_checks.h"
#include "desktop_models/saved_inputs_format.h"

namespace {

struct Row {
  double value;
  const char* expected;
  const char* source;
};

// Six significant digits, but never an exponent, which Compute refuses: the nine
// entries ".00001" to ".00009" were saved and then came back as "1E-5" to "9E-5".
TEST(RestoredText, SixSignificantDigitsInPlainDecimals) {
  const Row rows[] = {
      {-0.00005, "-0.00005", "negative, below 0.0001"},
      {1234567.0, "1234570", "seven integer digits keep six significant ones"},
      {-1234567.0, "-1234570", "negative, seven integer digits"},
      {0.0001, "0.0001", "0.0001 is plain already"},
      {0.000099999999, "0.0001", "rounds up into the plain range before choosing"},
      {0.00009999, "0.00009999", "just below 0.0001"},
      {0.0000123456789, "0.0000123457", "rounded to six significant digits below 0.0001"},
      {0.12345, "0.12345", "leading zero before the point"},
      {0.1234567, "0.123457", "rounded to six significant digits"},
      {14.50, "14.5", "trailing zeros dropped"},
      {40.0, "40", "point dropped with the fraction"},
      {123456.0, "123456", "six integer digits stay as they are"},
      {999999.5, "1000000", "rounding carries into a seventh digit"},
      {0.0, "0", "zero"},
      {-0.0, "0", "negative zero shows as 0"},
      {-2.31, "-2.31", "minus sign leads"},
      {1.5e20, "150000000000000000000", "large"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(RestoredText(row.value), row.expected);
  }
  for (char digit = '1'; digit <= '9'; ++digit) {
    const std::string typed = std::string(".0000") + digit;
    EXPECT_EQ(RestoredText(*ParseSavedNumber(typed)), "0" + typed);
  }
}

// Restored texts are accepted by Compute and read as the number they show (1e-300 with its 299
// zeros too), give or take the last place the digit-by-digit reader can miss.
TEST(RestoredText, ComputeReadsWhatItShows) {
  for (const double shown : {0.00001, 0.00009, 0.0000123457, 1234570.0, 1.5e20, 1e-300, -7e-5}) {
    SCOPED_TRACE(shown);
    const FieldCheck check = CheckNumericField(RestoredText(shown), "label");
    EXPECT_FALSE(check.inputError);
    EXPECT_DOUBLE_EQ(check.value, shown);
  }
}

// Every text of at most six characters from the keys a field takes that Compute accepts, through
// the file and back: each must return as a text of those keys that Compute reads as the same
// number. Some five million texts take a few seconds, so this runs with the long tests:
//   ctest --test-dir build -L long
TEST(RestoredText, DISABLED_EveryShortEntryComesBackAsComputeSawIt) {
  constexpr std::string_view kKeys = "0123456789.- ";
  constexpr std::string_view kRestoredKeys = "0123456789.-";
  constexpr std::size_t kMaxLength = 6;
  constexpr long kAcceptedTexts = 3'250'008;  // counted when the fault was found
  long accepted = 0;
  std::vector<std::string> faults;
  std::string text;
  // Odometer over all lengths: each step advances the text as a number in base 13.
  const auto visit = [&] {
    const FieldCheck typed = CheckNumericField(text, "label");
    if (typed.inputError) return;
    ++accepted;
    const std::string restored = RestoredText(SavedNumberReader(SavedFieldText(text)).Next());
    const FieldCheck back = CheckNumericField(restored, "label");
    if (restored.find_first_not_of(kRestoredKeys) != std::string::npos || back.inputError ||
        back.value != typed.value) {
      faults.push_back("'" + text + "' -> '" + restored + "'");
    }
  };
  for (std::size_t length = 1; length <= kMaxLength; ++length) {
    std::vector<std::size_t> digits(length, 0);
    for (;;) {
      text.clear();
      for (const std::size_t d : digits) text += kKeys[d];
      visit();
      std::size_t position = 0;
      while (position < length && ++digits[position] == kKeys.size()) digits[position++] = 0;
      if (position == length) break;
    }
  }
  RecordProperty("accepted_texts", static_cast<int>(accepted));
  EXPECT_EQ(accepted, kAcceptedTexts);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first " << faults.front();
}

}  // namespace
