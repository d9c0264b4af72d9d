/*
 * Tests the saved inputs format: which tokens ParseSavedNumber takes, how SavedNumberReader steps
 * through tokens, and how SavedFieldText writes each typed field so that reading it back gives the
 * value Compute saw. The last test checks that ComposeInputsSection ends each field with one
 * blank.
 */
#include "desktop_models/saved_inputs_format.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseSavedNumber, AcceptsDecimalNumbersOnly) {
  struct Row {
    const char* token;
    std::optional<double> expected;
    const char* source;
  };
  // Either case of exponent is accepted, but commas, hexadecimal, inf, nan and values beyond a
  // double give nullopt.
  const Row rows[] = {
      {"100", 100.0, "integer"},
      {"-2.5", -2.5, "signed fraction"},
      {"+5", 5.0, "plus sign"},
      {".5", 0.5, "no integer digits"},
      {"12.", 12.0, "no fraction digits"},
      {"1.23457E6", 1234570.0, "capital exponent as the file is restored"},
      {"1e-5", 1e-5, "small exponent"},
      {"1,5", std::nullopt, "comma as decimal separator"},
      {"abc", std::nullopt, "letters"},
      {"-", std::nullopt, "lone sign"},
      {".", std::nullopt, "lone point"},
      {"1e", std::nullopt, "exponent without digits"},
      {"1.2.3", std::nullopt, "two points"},
      {"inf", std::nullopt, "infinity is no decimal number"},
      {"nan", std::nullopt, "not a number"},
      {"1e999", std::nullopt, "beyond a double"},
      {"0x10", std::nullopt, "hexadecimal"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(ParseSavedNumber(row.token), row.expected);
  }
}

TEST(SavedNumberReader, ReadsTokensSeparatedByControlCharactersAndZeroPastTheEnd) {
  SavedNumberReader reader("  100\t15\r\n98 \x01 14.5\n");
  // Tab, CR, LF and the 0x01 byte all separate tokens, and the last two calls run past the end and
  // give 0.
  for (double expected : {100.0, 15.0, 98.0, 14.5, 0.0, 0.0}) EXPECT_EQ(reader.Next(), expected);
}

TEST(SavedNumberReader, StopsAtATokenThatIsNoNumber) {
  SavedNumberReader reader("100 1,5 7");
  EXPECT_EQ(reader.Next(), 100.0);
  // A token that is no number throws EInOutError with the message "Invalid numeric input" instead
  // of giving a value.
  try {
    reader.Next();
    FAIL() << "the comma token was read";
  } catch (const EInOutError& error) {
    EXPECT_STREQ(error.what(), "Invalid numeric input");
  }
}

TEST(SavedFieldText, WritesWhatTheReaderReadsAsComputeSawIt) {
  struct Row {
    const char* typed;
    const char* saved;
    const char* source;
  };
  // A text Compute accepts is kept as typed, inner blanks are dropped so each field stays one
  // token, and a text Compute reads as 0 is written as "0".
  const Row rows[] = {
      {"100", "100", "plain number as typed"},
      {"14.50", "14.50", "trailing zero kept as typed"},
      {".5", ".5", "leading point as typed"},
      {"12.", "12.", "trailing point as typed"},
      {"", "", "empty field writes only its blank"},
      {"1 000", "1000", "Compute skips blanks; one token keeps the fields in step"},
      {" -5", " -5", "Compute refuses it, so nothing is mended"},
      {"-", "0", "lone sign reads as 0 in Compute"},
      {".", "0", "lone point reads as 0 in Compute"},
      {"-.", "0", "sign and point read as 0 in Compute"},
      {"  ", "0", "blanks only read as 0 in Compute"},
      {"abc", "abc", "refused by Compute, written as typed"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(SavedFieldText(row.typed), row.saved);
  }
}

TEST(ComposeInputsSection, EachFieldFollowedByOneBlankWithoutLineBreak) {
  EXPECT_EQ(ComposeInputsSection({"100", "15", "98", "14.5", "2.31", "40", "110", "90"}),
            "100 15 98 14.5 2.31 40 110 90 ");
  // Empty fields still add their blank, so eight fields give eight blanks: here "1" and eight
  // spaces.
  EXPECT_EQ(ComposeInputsSection({"1", "", "", "", "", "", "", ""}),
            std::string("1") + std::string(8, ' '));
}

}  // namespace
