/*
 * Checks how ShowMatrixForm builds its lower-triangle form: cell placement and formatting, the
 * number labels beside and under the grid, the buttons in the lower panel, Tab order, scroll bars
 * for large orders, which keys and closes leave it open, and which sizes it refuses. Each test
 * opens the form through DriveMatrixForm over a value-initialized WorkMatrix, runs its checks
 * inside the form's event loop and leaves it to the driver to close the form afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <clocale>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/matrix/matrix_form_driver.h"
#include "matrix/matrix_entry.h"
#include "matrix/matrix_layout.h"
#include "support/scripted_dialogs.h"

namespace {

class MatrixFormLayout : public ::testing::Test {
 protected:
  // The C locale keeps the formatted cell texts to a point as the decimal separator.
  void SetUp() override { std::setlocale(LC_ALL, "C"); }

  // Opens a lower-triangle form of the given size over values and runs actions on it.
  void Inspect(MatrixDimensions size, const std::function<void(QDialog&)>& actions,
               const QString& sideText = QString()) {
    // Always the lower-triangle form, with "below the grid" as the text under it and sideText as
    // the letters down its left side.
    DriveMatrixForm(actions, [&] {
      ShowMatrixForm(values, size, QStringLiteral("Order test"), QStringLiteral("below the grid"),
                     sideText, nullptr, true, dialogs);
    });
  }

  ScriptedDialogs dialogs;
  WorkMatrix values{};
};

// Follows the focus chain from first and keeps the names of visible widgets that take Tab,
// stopping on coming back to first or reaching the form itself.
std::vector<std::string> TabStops(QDialog& form, QWidget* first) {
  std::vector<std::string> names;
  QWidget* widget = first;
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible())
      names.push_back(widget->objectName().toStdString());
    widget = widget->nextInFocusChain();
  } while (widget != first && widget != &form);
  return names;
}

}  // namespace

TEST_F(MatrixFormLayout, OrderFourHasTheLowerTriangleWithAReadOnlyDiagonal) {
  for (int i = 1; i <= 4; ++i) values[i][i] = 1.0;
  values[1][2] = -0.25;
  values[2][1] = 0.75;  // above the diagonal: no cell shows it
  // Shown with three decimals, so 0.1234 should read "0.123".
  values[3][4] = 0.1234;
  Inspect({4, 4}, [](QDialog& form) {
    EXPECT_EQ(form.objectName(), QStringLiteral("SqMatFrm"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Order test"));
    EXPECT_EQ(form.size(), QSize(800, 600));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    // Order 4 gives 4 * 5 / 2 = 10 cells: the diagonal and everything below it.
    EXPECT_EQ(form.findChildren<MatrixCell*>().size(), 10);
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        const std::string name = "mat" + std::to_string(c) + "x" + std::to_string(r);
        SCOPED_TRACE(name);
        auto* cell = form.findChild<MatrixCell*>(QString::fromStdString(name));
        // A column greater than the row lies above the diagonal, where no cell is made.
        if (c > r) {
          EXPECT_EQ(cell, nullptr);
          continue;
        }
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->geometry(), CellGeometry(c, r));
        EXPECT_EQ(cell->maxLength(), 6);
        EXPECT_EQ(cell->isReadOnly(), c == r);
        // Only diagonal cells are read-only, and only they have a blue background.
        EXPECT_EQ(cell->palette().color(QPalette::Base) == QColor(Qt::blue), c == r);
      }
    }
    EXPECT_EQ(FindCell(form, "mat1x1")->text(), QStringLiteral("1.000"));
    EXPECT_EQ(FindCell(form, "mat1x2")->text(), QStringLiteral("-0.250"));
    EXPECT_EQ(FindCell(form, "mat3x4")->text(), QStringLiteral("0.123"));
    // An entry left at zero shows as "0.000".
    EXPECT_EQ(FindCell(form, "mat2x3")->text(), QStringLiteral("0.000"));
  });
}

TEST_F(MatrixFormLayout, NumbersRunUnderTheGridAndDownItsLeftSide) {
  Inspect(
      {4, 4},
      [](QDialog& form) {
        auto* panel = form.findChild<QWidget*>(QStringLiteral("pnlUpper"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), QRect(7, 5, 780, 483));
        for (int i = 1; i <= 4; ++i) {
          SCOPED_TRACE(i);
          auto* column = panel->findChild<QLabel*>(QStringLiteral("lblColumn%1").arg(i));
          auto* row = panel->findChild<QLabel*>(QStringLiteral("lblRow%1").arg(i));
          ASSERT_NE(column, nullptr);
          ASSERT_NE(row, nullptr);
          EXPECT_EQ(column->text(), QString::number(i));
          // Column labels step 37 across from 44 at a height of 16 * order + 60, so for order 4
          // column 2 sits at 81,124; row labels step 16 down from 50 at x 7.
          EXPECT_EQ(column->geometry(), QRect(37 * (i - 1) + 44, 16 * 4 + 60, 15, 16));
          EXPECT_EQ(row->text(), QString::number(i));
          EXPECT_EQ(row->geometry(), QRect(7, 16 * (i - 1) + 50, 15, 16));
        }
        EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("lblColumn5")), nullptr);
        auto* title = panel->findChild<QLabel*>(QStringLiteral("lblMatrixTitle"));
        auto* below = panel->findChild<QLabel*>(QStringLiteral("lblBelowText"));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(below, nullptr);
        EXPECT_EQ(title->text(), QStringLiteral("Matrix title"));
        // The title and the text below the grid exist with their texts but are not shown.
        EXPECT_FALSE(title->isVisible());
        EXPECT_EQ(below->text(), QStringLiteral("below the grid"));
        EXPECT_FALSE(below->isVisible());
        // For order 4 the text below the grid sits at 16 * 6 + 30 = 126.
        EXPECT_EQ(below->y(), 16 * (4 + 2) + 30);
        auto* first = panel->findChild<QLabel*>(QStringLiteral("lblSide1"));
        auto* second = panel->findChild<QLabel*>(QStringLiteral("lblSide2"));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // The side text "XY" is split one letter per label, 16 apart from a top of 36.
        EXPECT_EQ(first->text(), QStringLiteral("X"));
        EXPECT_EQ(first->geometry(), QRect(10, 36, 9, 16));
        EXPECT_EQ(second->text(), QStringLiteral("Y"));
        EXPECT_EQ(second->geometry(), QRect(10, 52, 9, 16));
      },
      QStringLiteral("XY"));
}

TEST_F(MatrixFormLayout, ButtonsStandInTheLowerPanel) {
  Inspect({2, 2}, [](QDialog& form) {
    struct Row {
      const char* name;
      const char* caption;
      int left;
    };
    // The three buttons stand 200 apart from 16, all at 506 and 161 x 37.
    const Row rows[] = {{"CloseBtn", "Continue", 16},
                        {"ClearBtn", "Clear Data", 216},
                        {"ReturnBtn", "Return to Worksheet", 416}};
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      auto* button = form.findChild<QPushButton*>(QLatin1String(row.name));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), QLatin1String(row.caption));
      EXPECT_EQ(button->geometry(), QRect(row.left, 506, 161, 37));
      EXPECT_EQ(button->font().pointSize(), 10);
    }
  });
}

TEST_F(MatrixFormLayout, TabSkipsTheDiagonalAndEndsOnTheButtons) {
  Inspect({4, 4}, [](QDialog& form) {
    // The form opens on the first cell below the diagonal, since diagonal cells are read-only.
    EXPECT_EQ(form.focusWidget(), FindCell(form, "mat1x2"));
    // Tab runs through the lower triangle row by row, skipping the diagonal, then through the
    // three buttons.
    const std::vector<std::string> expected = {"mat1x2",   "mat1x3",   "mat2x3",
                                               "mat1x4",   "mat2x4",   "mat3x4",
                                               "CloseBtn", "ClearBtn", "ReturnBtn"};
    EXPECT_EQ(TabStops(form, FindCell(form, "mat1x2")), expected);
  });
}

TEST_F(MatrixFormLayout, ScrollBarsFollowTheOrder) {
  struct Row {
    int order;
    bool horizontal;
    bool vertical;
    const char* source;
  };
  // Order 20 needs no scroll bar, 21 needs only the horizontal one, 30 needs both.
  const Row rows[] = {
      {20, false, false, "the largest order Compute uses fits the form"},
      {21, true, false, "21 columns are wider than the form"},
      {30, true, true, "30 rows are taller than the form"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Inspect({row.order, row.order}, [&](QDialog& form) {
      auto* scroller = form.findChild<QScrollArea*>(QStringLiteral("MatrixScroller"));
      ASSERT_NE(scroller, nullptr);
      EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), row.horizontal);
      EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), row.vertical);
      // Every cell can be scrolled fully into view.
      const QString last = QStringLiteral("mat%1x%1").arg(row.order);
      auto* cell = form.findChild<MatrixCell*>(last);
      ASSERT_NE(cell, nullptr);
      // The last diagonal cell, the farthest from the corner, lies inside the scrolled widget, so
      // scrolling can reach it.
      EXPECT_TRUE(scroller->widget()->rect().contains(cell->geometry()));
    });
  }
}

TEST_F(MatrixFormLayout, EscapeEnterAndTheWindowCloseLeaveTheFormOpen) {
  Inspect({2, 2}, [&](QDialog& form) {
    // None of these keys closes the form or shows any box.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
      SCOPED_TRACE(key);
      QTest::keyClick(FindCell(form, "mat1x2"), key);
      EXPECT_TRUE(form.isVisible());
    }
    EXPECT_TRUE(dialogs.Events().empty());
    form.close();
    // A plain close request is refused, so the form stays up until the driver ends it.
    EXPECT_TRUE(form.isVisible());
  });
}

TEST_F(MatrixFormLayout, SizesTheArraysCannotHoldAreRefused) {
  const MatrixDimensions sizes[] = {{0, 3}, {3, 0}, {51, 3}, {3, 51}};
  for (const MatrixDimensions& size : sizes) {
    SCOPED_TRACE(std::to_string(size.columns) + " by " + std::to_string(size.rows));
    // Called without DriveMatrixForm, because each of these sizes must throw rather than open a
    // form: zero or 51 in either dimension.
    EXPECT_THROW(
        ShowMatrixForm(values, size, QString(), QString(), QString(), nullptr, true, dialogs),
        std::invalid_argument);
  }
}
