// The notes' one rule, as the windows and the page apply it.

#include "analysis/notes_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(NotesLines, SplitAtLineBreaksKeepingEveryLineAsTyped) {
  struct Row {
    const char* memo;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"", {}},
      {"a note", {"a note"}},
      {"first\nsecond", {"first", "second"}},
      {"first\r\nsecond", {"first", "second"}},  // a page's text on Windows
      {"ends\n", {"ends", ""}},
      {"  ", {"  "}},
      {"\n", {"", ""}},
      {"a\rb", {"a\rb"}},  // a lone carriage return is no line break
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.memo);
    EXPECT_EQ(NotesLines(row.memo), row.lines);
  }
}

}  // namespace
