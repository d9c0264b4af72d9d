/*
 * Checks the lines TemplateSections appends after those already present: a titled grid of
 * formatted item rows, then the lower triangle of the correlation matrix, along with one message
 * per invalid cell.
 */
#include "worksheet/template_sections.h"

#include <gtest/gtest.h>

#include <clocale>

#include "analysis/input_checks.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TemplateSections, ListGridAndMatrix) {
  // The C locale fixes "." as the decimal point in the formatted numbers, whatever locale the
  // process had before.
  std::setlocale(LC_ALL, "C");
  CorrelationMatrix matrix{};
  matrix[1][1] = 1;
  matrix[2][1] = 0.5;
  matrix[2][2] = 1;
  // The second row has a single cell, and "x" is not a number; the expected lines show both the
  // missing and the invalid cell printed as 0.000.
  const TemplateSections sections(GridSection{"Column names", 2, 2, {{"1.5", "x"}, {"-2"}}},
                                  true, 2, matrix);
  Lines lines{"before"};
  Lines messages;
  sections.AppendTo(lines, messages);
  const Lines expected = {
      "before",
      "         Column names",
      " Item    1       2    ",
      "         _______________",
      "  0:   1.500   0.000",
      "  1:  -2.000   0.000",
      "",
      " Correlation matrix:",
      " 1:  1.000 ",
      " 2:  0.500  1.000 ",
  };
  EXPECT_EQ(lines, expected);
  // One message for the cell "x"; the missing cell reads as an empty text, which is no fault.
  EXPECT_EQ(messages, Lines{std::string(kInvalidEntryMessage)});
}

TEST(TemplateSections, WithoutTheOptionsOnlyTheMatrixRowsRemain) {
  CorrelationMatrix matrix{};
  matrix[1][1] = 1;
  Lines lines;
  Lines messages;
  // With no grid and the flag false, only the matrix rows for size 1 remain; the
  // default-constructed sections below add no lines and no messages.
  TemplateSections(std::nullopt, false, 1, matrix).AppendTo(lines, messages);
  EXPECT_EQ(lines, Lines{" 1:  1.000 "});
  lines.clear();
  TemplateSections().AppendTo(lines, messages);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(messages.empty());
}

}  // namespace
