// Parts joined with a separator: an empty part keeps its place, as a CSV cell left empty must.

#include "text_io/text_joining.h"

#include <gtest/gtest.h>

namespace {

TEST(TextJoining, PutsTheSeparatorBetweenEachTwoPartsEmptyOnesIncluded) {
  struct Row {
    std::vector<std::string> parts;
    std::string separator;
    std::string expected;
  };
  const Row rows[] = {
      {{}, ",", ""},
      {{"one"}, ",", "one"},
      {{"a", "b", "c"}, ", ", "a, b, c"},
      {{"", "x", ""}, ",", ",x,"},
      {{"first line", "second line"}, "\n", "first line\nsecond line"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(Joined(row.parts, row.separator), row.expected);
  }
}

}  // namespace
