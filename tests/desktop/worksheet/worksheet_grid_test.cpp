// The grid option: the grid's size, headings and row numbers, its section of the saved-inputs
// file and of the report, and where its current cell stands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <clocale>
#include <string>

#include "analysis/input_checks.h"
#include "core/desktop_models/template_configs.h"
#include "desktop/worksheet/worksheet_harness.h"

namespace {

using Kind = DialogEvent::Kind;

// A missing item gives the marker text instead of a null dereference, so it fails differently from
// an empty cell.
QString CellText(const QTableWidget& grid, int row, int col) {
  const QTableWidgetItem* cell = grid.item(row, col);
  return cell ? cell->text() : QStringLiteral("<no cell>");
}

// The item must already exist; the worksheet fills every cell with an item.
void SetCell(QTableWidget& grid, int row, int col, const char* text) {
  grid.item(row, col)->setText(QString::fromLatin1(text));
}

class WorksheetGridTest : public ::testing::Test {
 protected:
  // The C locale makes C-library number conversion read and write a point as the decimal
  // separator.
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(WorksheetGridTest, SizedCentredNumberedAndHeadedForItsColumnsAndRows) {
  struct Row {
    int cols, rows, width, height;
    const char* source;
  };
  // Width is (cols + 1) × 54 + 3, plus 17 when more than six rows leave a scroll bar: 4 columns
  // and 7 rows give 5 × 54 + 3 + 17 = 290. Height is 4 + 21 per shown row, at most six: 4 + 21 × 6
  // = 130, and 4 with no rows.
  const Row rows[] = {
      {4, 7, 290, 130, "seven rows: six show and the scroll bar gets 17 pixels"},
      {2, 5, 165, 109, "five rows all show"},
      {6, 6, 381, 130, "six rows show without a scroll bar"},
      {1, 0, 111, 4, "no rows"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    WorksheetHarness harness(std::nullopt, GridConfig(row.cols, row.rows));
    harness.Show();
    const QWidget& form = harness.Worksheet();
    const QTableWidget& grid = *harness.Find<QTableWidget>("grdData");
    // Sized while the worksheet is created, before the window has a frame, so its outer width
    // is then its client width.
    const int left = (form.width() - row.width) / 2;
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.geometry(), QRect(left, 200, row.width, row.height));
    // The extra column is column 0, which holds the row numbers.
    ASSERT_EQ(grid.columnCount(), row.cols + 1);
    ASSERT_EQ(grid.rowCount(), row.rows);
    for (int r = 0; r < row.rows; ++r) {
      // Row numbers are 1-based, while the data cells start empty.
      EXPECT_EQ(CellText(grid, r, 0), QString::number(r + 1));
      for (int c = 1; c <= row.cols; ++c) EXPECT_EQ(CellText(grid, r, c), QString());
    }
    const auto* title = harness.Find<QLabel>("lblGridColumnsTitle");
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("Column names"));
    EXPECT_EQ(title->geometry(), QRect(left, 142, row.width, 25));
    EXPECT_TRUE(harness.Find<QLabel>("lblItems")->isVisible());
    EXPECT_EQ(harness.Find<QLabel>("lblItems")->pos(), QPoint(left, 167));
    // All six headings exist whatever the size, and only the first cols show. Heading k sits over
    // data column k past the 54-pixel row-number column, so heading 1 is at left + 56.
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(k);
      const auto* heading = harness.Find<QLabel>(("lblCol" + std::to_string(k)).c_str());
      EXPECT_EQ(heading->pos(), QPoint(left + k * 54 + 2, 167));
      EXPECT_EQ(heading->isVisible(), k <= row.cols);
    }
  }
}

TEST_F(WorksheetGridTest, GridSectionRoundTripsThroughTheSavedInputsFile) {
  // Every field is restored, so the grid's section follows them; fields 1 and 2 give its columns
  // and rows when the file is read back.
  TemplateConfig config = GridConfig(3, 2);
  // All eight fields are saved, not a shorter prefix.
  config.NumSavedInputs = NumFields;
  WorksheetHarness first(std::nullopt, config);
  first.SetFields(kWorkedExample);
  first.Field(1)->setText(QStringLiteral("3"));
  first.Field(2)->setText(QStringLiteral("2"));
  QTableWidget& grid = *first.Find<QTableWidget>("grdData");
  // Cell index i goes to row i / 3, column 1 + i % 3, so index 4 lands in row 1, column 2.
  const std::array<const char*, 6> typed = {"1.5", "", "-2", "7", ".25", "1 000"};
  for (int index = 0; index < 6; ++index) SetCell(grid, index / 3, 1 + index % 3, typed[index]);
  first.PressCompute();
  const std::string content = first.SavedContent().value_or("<no file>");
  // The eight fields come first, then the cells row by row. The empty cell is saved as 0, "1 000"
  // as 1000, and ".25" stays as typed.
  EXPECT_EQ(content, "3 2 90 12 6.5 40 110 80 1.5 0 -2 7 .25 1000 ");

  WorksheetHarness second(content, config);
  second.Show();
  // No dialog at all means the file was read without error.
  EXPECT_TRUE(second.dialogs.Events().empty());
  const QTableWidget& restored = *second.Find<QTableWidget>("grdData");
  EXPECT_EQ(restored.columnCount(), 4);
  EXPECT_EQ(restored.rowCount(), 2);
  // Values come back as numbers: the empty cell shows 0 and ".25" shows 0.25.
  const std::array<const char*, 6> shown = {"1.5", "0", "-2", "7", "0.25", "1000"};
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(CellText(restored, index / 3, 1 + index % 3), QString::fromLatin1(shown[index]));
  }
  // 3 + 1 columns × 54 + 3 = 219, with no scroll bar for two rows.
  EXPECT_EQ(restored.width(), 4 * 54 + 3);
}

TEST_F(WorksheetGridTest, AShortGridSectionReadsAsZeros) {
  // Fields 1 and 2 ask for 2 columns and 2 rows in place of the configured 4 × 7. The content ends
  // after 1.5, which fills the first cell.
  WorksheetHarness harness(std::string("2 2 1 1 1 10 1.5"), GridConfig(4, 7));
  EXPECT_TRUE(harness.dialogs.Events().empty());
  const QTableWidget& grid = *harness.Find<QTableWidget>("grdData");
  // 3 columns are 2 data columns plus the row-number column.
  ASSERT_EQ(grid.columnCount(), 3);
  EXPECT_EQ(CellText(grid, 0, 1), QStringLiteral("1.5"));
  // The three cells the content never reached read as 0, with no dialog.
  for (auto [row, col] : {std::pair{0, 2}, {1, 1}, {1, 2}})
    EXPECT_EQ(CellText(grid, row, col), QStringLiteral("0"));
}

TEST_F(WorksheetGridTest, ComputeListsTheGridAndWarnsOfAnInvalidCell) {
  WorksheetHarness harness(std::nullopt, GridConfig(2, 2));
  harness.Show();
  harness.SetFields(kWorkedExample);
  QTableWidget& grid = *harness.Find<QTableWidget>("grdData");
  SetCell(grid, 0, 1, "1.5");
  SetCell(grid, 1, 2, "x");
  harness.PressCompute();

  // Exactly one warning is shown, for the cell holding x.
  EXPECT_EQ(harness.dialogs.Texts(Kind::Warning),
            std::vector<QString>{QString::fromLatin1(kInvalidEntryMessage.data())});
  // The saved file keeps the invalid x as typed, while the empty cells become 0.
  EXPECT_EQ(harness.SavedContent(), "100 15 90 12 6.5 40 110 80 1.5 0 0 x ");
  const QStringList lines = harness.ReportLines();
  // The report numbers rows from 0 and prints three decimals. The invalid x and the empty cells
  // all show 0.000, and two blank lines come before OUTPUTS.
  const QStringList section = {"         Column names",
                               " Item    1       2    ",
                               "         _______________",
                               "  0:   1.500   0.000",
                               "  1:   0.000   0.000",
                               "",
                               "",
                               " OUTPUTS:"};
  ExpectSection(lines, section);
}

TEST_F(WorksheetGridTest, CurrentCellPlacedOnActivationAndWhenTheFocusLeaves) {
  struct Row {
    int cols, rows;
    int activatedCol, activatedRow;  // -1: no data cell to choose
    const char* source;
  };
  const Row rows[] = {
      {4, 7, 2, 0, "column 2, row 0"},
      {1, 7, 1, 0, "column 2 missing: the last column stands in"},
      {0, 3, -1, -1, "no data column: the current cell is left alone"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    WorksheetHarness harness(std::nullopt, GridConfig(row.cols, row.rows));
    harness.Show();
    QTableWidget& grid = *harness.Find<QTableWidget>("grdData");
    if (row.activatedCol < 0) {
      // With no data column the check is only that no data cell is current; -1 or column 0 both
      // pass.
      EXPECT_LT(grid.currentColumn(), 1);
      continue;
    }
    EXPECT_EQ(grid.currentColumn(), row.activatedCol);
    EXPECT_EQ(grid.currentRow(), row.activatedRow);

    const auto expectExitPlacesFirstCell = [&](QWidget* from, QWidget* to) {
      from->setFocus();
      // The current cell is moved to the bottom-right data cell, so a reset to (row 0, column 1)
      // is visible.
      grid.setCurrentCell(row.rows - 1, row.cols);
      to->setFocus();
      // Focus events are queued, so they are delivered before the check.
      QApplication::processEvents();
      EXPECT_EQ(grid.currentColumn(), 1);
      EXPECT_EQ(grid.currentRow(), 0);
    };
    // Both the move out of field 1 and the move out of the grid are expected to put the first data
    // cell back.
    expectExitPlacesFirstCell(harness.Field(1), harness.Field(2));
    expectExitPlacesFirstCell(&grid, harness.Field(3));
    // Focus moving between other controls leaves the cell alone.
    harness.Field(3)->setFocus();
    grid.setCurrentCell(row.rows - 1, row.cols);
    harness.Field(4)->setFocus();
    EXPECT_EQ(grid.currentRow(), row.rows - 1);
  }
}

TEST_F(WorksheetGridTest, ClearDataEmptiesTheDataCellsAndKeepsTheRowNumbers) {
  WorksheetHarness harness(std::nullopt, GridConfig(2, 2));
  harness.Show();
  QTableWidget& grid = *harness.Find<QTableWidget>("grdData");
  SetCell(grid, 0, 1, "4");
  SetCell(grid, 1, 2, "5");
  // Clear data asks for confirmation first, so the answer is scripted before the click.
  harness.dialogs.AnswerNextConfirm(true);
  harness.Click("btnclearData");
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(CellText(grid, r, 0), QString::number(r + 1));
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(CellText(grid, r, c), QString());
  }
}

TEST_F(WorksheetGridTest, TabMovesFromDataCellToDataCellPastTheRowNumbers) {
  WorksheetHarness harness(std::nullopt, GridConfig(2, 2));
  harness.Show();
  QTableWidget& grid = *harness.Find<QTableWidget>("grdData");
  grid.setFocus();
  grid.setCurrentCell(0, 1);
  // Tab walks only data cells. From row 0, column 2 it wraps to row 1, column 1, skipping the
  // row-number column.
  for (auto [row, col] : {std::pair{0, 2}, {1, 1}, {1, 2}}) {
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(grid.currentRow(), row);
    EXPECT_EQ(grid.currentColumn(), col);
  }
}

// A data cell takes a typed comma as the decimal point, from the key that opens it on.
TEST_F(WorksheetGridTest, ADataCellTakesATypedCommaAsThePoint) {
  WorksheetHarness harness(std::nullopt, GridConfig(2, 2));
  harness.Show();
  // Key clicks need an active window to reach the focused widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.Worksheet()));
  QTableWidget& grid = *harness.Find<QTableWidget>("grdData");
  grid.setFocus();
  grid.setCurrentCell(0, 1);
  // The focus widget is looked up for each key, because the first key opens an editor that then
  // takes the focus.
  for (const char key : std::string(",5")) QTest::keyClick(QApplication::focusWidget(), key);
  // Tab ends the edit and commits the editor's text to the item.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral(".5"));
}

}  // namespace
