// How the models count a memo's text. Expected lengths and offsets follow from UTF-8 and UTF-16
// as the Unicode standard defines them: one unit below U+10000, two (a surrogate pair) above.

#include "desktop_models/memo_text.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoText, CountsUtf16UnitsAndFindsTheirBytes) {
  struct Row {
    std::string text;
    std::size_t units;
    std::size_t position;  // a UTF-16 position in text
    std::size_t bytes;     // where it starts in the UTF-8
    const char* source;
  };
  const Row rows[] = {
      {"", 0, 0, 0, "an empty text"},
      {"abc", 3, 2, 2, "ASCII: a byte a unit"},
      {"a\xC3\xA9z", 3, 2, 3, "e acute takes two bytes, one unit"},
      {"\xE2\x82\xAC!", 2, 1, 3, "the euro sign takes three bytes, one unit"},
      {"x\xF0\x9F\x98\x80y", 4, 3, 5, "an emoji takes four bytes, two units"},
      {"x\xF0\x9F\x98\x80y", 4, 2, 1, "inside a surrogate pair: the character's start"},
      {"abc", 3, 9, 3, "beyond the end: the end"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(Utf16Length(row.text), row.units);
    EXPECT_EQ(ByteOffsetOfUtf16(row.text, row.position), row.bytes);
  }
}

TEST(MemoText, GivesTheTextAsAMemosPlainTextHoldsIt) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Row {
    std::string text;
    std::string memo;
    const char* source;
  };
  const Row rows[] = {
      {"report line", "report line", "plain text stays"},
      {"caf\xC3\xA9", "caf\xC3\xA9", "valid UTF-8 stays"},
      {"a\xFF"
       "b",
       "a" + replacement + "b", "a byte that starts nothing"},
      {"\xC0\xAF", replacement + replacement, "an overlong form"},
      {"\xED\xA0\x80", replacement + replacement + replacement, "a surrogate"},
      {"cut \xE2\x82", "cut " + replacement + replacement, "a sequence cut short"},
      {"a\xC2\xA0"
       "b",
       "a b", "a no-break space is a space"},
      {"a\xE2\x80\xA8"
       "b\xE2\x80\xA9"
       "c",
       "a\nb\nc", "line and paragraph separators"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(AsMemoText(row.text), row.memo);
  }
}

}  // namespace
