// UTF-8 checks, the excerpt of an echoed value and the filter every terminal text passes.

#include <gtest/gtest.h>

#include "text_io/printable_text.h"
#include "text_io/utf8.h"

namespace {

TEST(PrintableText, EscapesWhatWouldGarbleOrDisguiseATerminal) {
  struct Row {
    std::string text;
    std::string expected;
  };
  const Row rows[] = {
      {"plain, 110.5\tand\n", "plain, 110.5\tand\n"},
      {std::string("\r\x7F\0\x1B[31m", 8), "\\x0D\\x7F\\x00\\x1B[31m"},
      {"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"\xC3", "\\xC3"},                                // cut short at the end
      {"\xC0\xAF", "\\xC0\\xAF"},                       // overlong '/'
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},              // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},     // beyond U+10FFFF
      {"a\xC2\x85z", "a\\u0085z"},                      // a C1 control, NEXT LINE
      {"abc\xE2\x80\xAEgpj.exe", "abc\\u202Egpj.exe"},  // RIGHT-TO-LEFT OVERRIDE
      {"Old\xE2\x80\x8B\x65r", "Old\\u200Ber"},         // ZERO WIDTH SPACE before the e
      {"\xEF\xBB\xBFx", "\\uFEFFx"},                    // a byte order mark inside a text
  };
  for (const Row& row : rows) EXPECT_EQ(PrintableText(row.text), row.expected);
}

TEST(Utf8, WellFormedTextIsToldApartAndCountedInCharacters) {
  struct Row {
    std::string text;
    bool wellFormed;
    std::size_t characters;
  };
  const Row rows[] = {
      {"", true, 0},
      {"Older adults", true, 12},
      {"\xC3\xA9t\xC3\xA9", true, 3},
      {"\xF0\x9F\x98\x80", true, 1},
      {"caf\xE9", false, 4},  // Latin-1
      {"\xED\xA0\x80", false, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(IsWellFormedUtf8(row.text), row.wellFormed);
    EXPECT_EQ(CharacterCount(row.text), row.characters);
  }
}

TEST(Utf8, AnExcerptKeepsWholeCharacters) {
  EXPECT_EQ(Excerpt("short"), "short");
  EXPECT_EQ(Excerpt(std::string(80, 'x')), std::string(80, 'x'));
  EXPECT_EQ(Excerpt(std::string(81, 'x')), std::string(80, 'x') + "...");
  EXPECT_EQ(Excerpt("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9...");
}

}  // namespace
