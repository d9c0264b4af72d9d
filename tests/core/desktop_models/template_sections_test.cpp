/*
 * Checks TemplateSections, which lists a grid section before the correlation matrix's lower
 * triangle. The grid part has a caption, column headings, a rule, rows numbered from 0 with three
 * decimals, then an empty line. A message is collected for each grid cell that is not a number.
 * With no grid and a matrix order of 0, nothing is listed.
 */
#include "desktop_models/template_sections.h"

#include <gtest/gtest.h>

#include <clocale>

#include "analysis/input_checks.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TemplateSections, ListGridAndMatrix) {
  std::setlocale(LC_ALL, "C");
  CorrelationMatrix matrix{};
  matrix[1][1] = 1;
  matrix[2][1] = 0.5;
  matrix[2][2] = 1;
  const ReportSections sections =
      TemplateSections(GridSection{"Column names", 2, 2, {{"1.5", "x"}, {"-2"}}}, true, 2, matrix);
  const Lines expected = {
      "         Column names",    " Item    1       2    ",
      "         _______________", "  0:   1.500   0.000",
      "  1:  -2.000   0.000",     "",
      " Correlation matrix:",     " 1:  1.000 ",
      " 2:  0.500  1.000 ",
  };
  EXPECT_EQ(sections.lines, expected);
  // One message for the cell "x"; the missing cell reads as an empty text, which is no fault.
  EXPECT_EQ(sections.messages, Lines{std::string(kInvalidEntryMessage)});
}

TEST(TemplateSections, WithoutTheOptionsOnlyTheMatrixRowsRemain) {
  CorrelationMatrix matrix{};
  matrix[1][1] = 1;
  // With the flag false, the " Correlation matrix:" heading is left out but the order-1 row is
  // still listed.
  EXPECT_EQ(TemplateSections(std::nullopt, false, 1, matrix).lines, Lines{" 1:  1.000 "});
  const ReportSections none = TemplateSections(std::nullopt, false, 0, matrix);
  EXPECT_TRUE(none.lines.empty());
  EXPECT_TRUE(none.messages.empty());
}

}  // namespace
