/*
 * Drives the matrix form's three buttons through DriveMatrixForm and a ScriptedDialogs recorder,
 * then checks what the form wrote into the WorkMatrix and which boxes it showed. Each test starts
 * from values filled with kUntouched and a unit diagonal, opens a form of a given order, sets cell
 * texts and presses buttons by object name, and reads back how the form was left. A cell named
 * mat<C>x<R> holds values[C][R]; in the lower-triangle form a stored cell is also written to the
 * transposed entry. Scripted confirmations are used in the order the form asks for them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <clocale>
#include <string>

#include "analysis/input_checks.h"
#include "desktop/matrix/matrix_form_driver.h"
#include "matrix/matrix_entry.h"
#include "matrix/matrix_rules.h"
#include "support/scripted_dialogs.h"

namespace {

using Kind = DialogEvent::Kind;

const std::string kRangeMessage = kMatrixRangeMessage;
// Both messages are held as std::string so they compare directly with what Shown returns.
const std::string kInvalidMessage(kInvalidEntryMessage);

// A value no cell can produce, to see which entries the form left alone.
constexpr double kUntouched = 42.0;

class MatrixButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    // The C locale keeps number reading and printing in the C library to a point as the decimal
    // separator.
    std::setlocale(LC_ALL, "C");
    for (auto& column : values) column.fill(kUntouched);
    // Every entry starts as kUntouched, then the diagonal from 1 to kMaxMatrixDimension is set to
    // 1, so a value the form never wrote stays recognisable.
    for (int i = 1; i <= kMaxMatrixDimension; ++i) values[i][i] = 1.0;
  }

  // Opens a form of the given order and reports whether the actions left it open.
  bool Run(int order, const std::function<void(QDialog&)>& actions, bool lowerOnly = true) {
    return DriveMatrixForm(actions, [&] {
      // The form gets a square order, a title, two empty texts and no parent, writes into values,
      // and reports how it was left through exit.
      exit = ShowMatrixForm(values, {order, order}, QStringLiteral("Matrix Entry"), QString(),
                            QString(), nullptr, lowerOnly, dialogs);
    });
  }

  std::vector<std::string> Shown(Kind kind) const {
    std::vector<std::string> texts;
    // The recorder's texts of one kind, in the order shown, turned into std::string.
    for (const QString& text : dialogs.Texts(kind)) texts.push_back(text.toStdString());
    return texts;
  }

  ScriptedDialogs dialogs;
  WorkMatrix values{};
  std::optional<MatrixFormExit> exit;  // how the last form was left
};

}  // namespace

TEST_F(MatrixButtons, ContinueAcceptsOnlyCorrelationsStrictlyInsideMinusOneToOne) {
  enum class Outcome { Stored, Range, Invalid };
  struct Row {
    const char* cell;
    const char* text;
    Outcome outcome;
    double stored;
    const char* source;
  };
  // Off the diagonal exactly 1 and -1 are refused as out of range; on the diagonal -1 is refused
  // but 1.5 and -0.999 are stored.
  const Row rows[] = {
      {"mat1x2", "0.999", Outcome::Stored, 0.999, "largest three-decimal correlation"},
      {"mat1x2", "-0.999", Outcome::Stored, -0.999, "smallest three-decimal correlation"},
      {"mat1x2", "1.000", Outcome::Range, 0, "a perfect correlation off the diagonal"},
      {"mat1x2", "-1.000", Outcome::Range, 0, "-1 off the diagonal"},
      {"mat1x2", "1.2.3", Outcome::Invalid, 0, "a second decimal point"},
      {"mat1x2", "0,5", Outcome::Invalid, 0, "a comma is no decimal point"},
      {"mat1x2", "", Outcome::Stored, 0, "an empty cell reads as 0 without a question"},
      {"mat1x1", "-1.000", Outcome::Range, 0, "-1 on the diagonal"},
      {"mat2x2", "1.500", Outcome::Stored, 1.5, "the diagonal has no upper limit"},
      {"mat2x2", "-0.999", Outcome::Stored, -0.999, "the diagonal's lower limit is exclusive"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // SetUp runs again for each row so one row's stored values cannot reach the next.
    SetUp();
    dialogs.ClearEvents();
    MatrixCell* focused = nullptr;
    MatrixCell* edited = nullptr;
    const bool leftOpen = Run(2, [&](QDialog& form) {
      // mat1x2 gets a valid value first, so that when another cell is edited this cell's default
      // text raises no question; rows that edit mat1x2 overwrite it.
      SetCell(form, "mat1x2", "0.5");
      SetCell(form, row.cell, row.text);
      edited = FindCell(form, row.cell);
      Press(form, "CloseBtn");
      // Read after the press: a refused entry must take the focus back to the cell at fault.
      focused = qobject_cast<MatrixCell*>(form.focusWidget());
    });
    EXPECT_EQ(leftOpen, row.outcome != Outcome::Stored);
    if (row.outcome == Outcome::Stored) {
      // The column and row digits sit at positions 3 and 5 of names like "mat1x2", which holds for
      // single-digit orders only.
      const int column = row.cell[3] - '0';
      const int rowIndex = row.cell[5] - '0';
      EXPECT_EQ(values[column][rowIndex], row.stored);
      EXPECT_EQ(values[rowIndex][column], row.stored);
      EXPECT_EQ(exit, MatrixFormExit::Continue);
      // A stored entry shows no box at all.
      EXPECT_TRUE(dialogs.Events().empty());
      continue;
    }
    EXPECT_EQ(focused, edited);
    const auto expected =
        std::vector<std::string>{row.outcome == Outcome::Range ? kRangeMessage : kInvalidMessage};
    // An out-of-range value is reported as information, an unreadable one as a warning, each by
    // one box.
    EXPECT_EQ(Shown(row.outcome == Outcome::Range ? Kind::Information : Kind::Warning), expected);
    EXPECT_EQ(dialogs.Events().size(), 1u);
  }
}

TEST_F(MatrixButtons, OnlyTheExactDefaultTextAsksForConsent) {
  struct Row {
    const char* text;
    bool asks;
    const char* source;
  };
  // Only the exact text "0.000" in cell mat1x3 asks; the other zero forms are stored as 0
  // silently, and both ways the entry and its mirror end at 0.
  const Row rows[] = {
      {"0.000", true, "the text every new cell shows"},
      {"0", false, "zero typed plainly"},
      {"0.0", false, "zero with one decimal"},
      {".000", false, "zero without a leading digit"},
      {"-0.000", false, "a negative zero is typed, not left over"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    SetUp();
    dialogs.ClearEvents();
    // A yes is queued only when a question is expected; otherwise the recorder holds no answer.
    if (row.asks) dialogs.AnswerNextConfirm(true);
    const bool leftOpen = Run(3, [&](QDialog& form) {
      SetCell(form, "mat1x2", "0.5");
      SetCell(form, "mat2x3", "0.25");
      SetCell(form, "mat1x3", row.text);
      Press(form, "CloseBtn");
    });
    EXPECT_FALSE(leftOpen);
    const std::vector<std::string> question = {
        "Do you want continue with cell (3,1) set to the default value of '0.000'?"};
    EXPECT_EQ(Shown(Kind::Confirm), row.asks ? question : std::vector<std::string>{});
    EXPECT_EQ(values[1][3], 0.0);
    EXPECT_EQ(values[3][1], 0.0);
  }
}

TEST_F(MatrixButtons, ConsentToTheDefaultIsAskedOncePerCell) {
  dialogs.AnswerNextConfirm(true);
  bool closedOnSecondPress = false;
  MatrixCell* focusedAfterFirst = nullptr;
  // The first press asks about mat1x3 and then refuses mat2x3's 1.000, leaving the form open on
  // that cell; the second press, with mat2x3 corrected, must not ask about mat1x3 again.
  Run(3, [&](QDialog& form) {
    SetCell(form, "mat1x2", "0.5");
    SetCell(form, "mat1x3", "0.000");
    SetCell(form, "mat2x3", "1.000");
    Press(form, "CloseBtn");
    focusedAfterFirst = qobject_cast<MatrixCell*>(form.focusWidget());
    EXPECT_EQ(focusedAfterFirst, FindCell(form, "mat2x3"));
    SetCell(form, "mat2x3", "0.25");
    Press(form, "CloseBtn");
    closedOnSecondPress = !form.isVisible();
  });
  EXPECT_TRUE(closedOnSecondPress);
  // One question and one information box over two presses show the consent was kept.
  EXPECT_EQ(dialogs.Count(Kind::Confirm), 1);
  EXPECT_EQ(dialogs.Count(Kind::Information), 1);
  struct Entry {
    int column, row;
    double value;
  };
  const Entry entries[] = {{1, 2, 0.5}, {2, 1, 0.5},  {1, 3, 0.0},
                           {3, 1, 0.0}, {2, 3, 0.25}, {3, 2, 0.25}};
  for (const Entry& entry : entries) {
    SCOPED_TRACE(std::to_string(entry.column) + "," + std::to_string(entry.row));
    EXPECT_EQ(values[entry.column][entry.row], entry.value);
  }
}

TEST_F(MatrixButtons, DecliningTheDefaultStopsWithTheEarlierCellsStored) {
  dialogs.AnswerNextConfirm(false);
  MatrixCell* focused = nullptr;
  MatrixCell* declined = nullptr;
  // Cells are checked mat1x2, mat1x3, mat2x3, so a no on mat1x3 leaves mat1x2 stored and stops
  // before mat2x3.
  const bool leftOpen = Run(3, [&](QDialog& form) {
    SetCell(form, "mat1x2", "0.5");
    SetCell(form, "mat1x3", "0.000");
    SetCell(form, "mat2x3", "0.25");
    Press(form, "CloseBtn");
    focused = qobject_cast<MatrixCell*>(form.focusWidget());
    declined = FindCell(form, "mat1x3");
    // The declined cell's text is selected so typing replaces it.
    EXPECT_TRUE(declined->hasSelectedText());
  });
  EXPECT_TRUE(leftOpen);
  EXPECT_EQ(focused, declined);
  EXPECT_EQ(values[1][2], 0.5);
  EXPECT_EQ(values[2][1], 0.5);
  // Neither the declined cell nor the one after it was written.
  EXPECT_EQ(values[1][3], kUntouched);
  EXPECT_EQ(values[2][3], kUntouched);
}

TEST_F(MatrixButtons, AFullMatrixStoresEachCellWithoutMirroring) {
  // The last argument false asks for the full matrix, so cells above the diagonal exist too.
  const bool leftOpen = Run(
      2,
      [](QDialog& form) {
        EXPECT_NE(form.findChild<MatrixCell*>(QStringLiteral("mat2x1")), nullptr);
        SetCell(form, "mat1x2", "0.5");
        SetCell(form, "mat2x1", "-0.5");
        Press(form, "CloseBtn");
      },
      false);
  EXPECT_FALSE(leftOpen);
  EXPECT_EQ(values[1][2], 0.5);
  // Each cell keeps its own value: mat2x1's -0.5 is not overwritten by mirroring mat1x2's 0.5.
  EXPECT_EQ(values[2][1], -0.5);
}

// A cell takes a typed comma as the decimal point, as every numeric field of the windows does.
TEST_F(MatrixButtons, ATypedCommaIsTheDecimalPoint) {
  const bool leftOpen = Run(2, [](QDialog& form) {
    MatrixCell* cell = FindCell(form, "mat1x2");
    ASSERT_NE(cell, nullptr);
    cell->clear();
    // Typed key by key, unlike SetCell, so the comma passes through the cell's own key handling.
    QTest::keyClicks(cell, "0,25");
    EXPECT_EQ(cell->text(), QStringLiteral("0.25"));
    Press(form, "CloseBtn");
  });
  EXPECT_FALSE(leftOpen);
  EXPECT_EQ(values[1][2], 0.25);
}

TEST_F(MatrixButtons, ClearDataAnsweredNoChangesNothing) {
  values[1][2] = values[2][1] = 0.5;
  dialogs.AnswerNextConfirm(false);
  Run(2, [](QDialog& form) {
    Press(form, "ClearBtn");
    // A declined clear leaves the text, shown with three decimals, and the title label as they
    // were.
    EXPECT_EQ(FindCell(form, "mat1x2")->text(), QStringLiteral("0.500"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lblMatrixTitle"))->text(),
              QStringLiteral("Matrix title"));
  });
  EXPECT_EQ(Shown(Kind::Confirm), std::vector<std::string>{"Clear data from matrix ?"});
  EXPECT_EQ(values[1][2], 0.5);
  EXPECT_EQ(values[2][1], 0.5);
}

TEST_F(MatrixButtons, ClearDataZeroesTheLowerTriangleButKeepsTheMarks) {
  values[1][2] = values[2][1] = 0.5;
  dialogs.AnswerNextConfirm(true);  // (2,1) may stay at the default
  dialogs.AnswerNextConfirm(true);  // clear
  dialogs.AnswerNextConfirm(true);  // (3,1), new after clearing
  dialogs.AnswerNextConfirm(true);  // (3,2)
  bool closed = false;
  // The first press asks about mat1x2 (yes), then refuses mat1x3's 1.000 and stays open; Clear
  // asks (yes) and resets the cells; the last press asks about mat1x3 and mat2x3 but not mat1x2,
  // whose consent from before the clear still holds.
  Run(3, [&](QDialog& form) {
    SetCell(form, "mat1x2", "0.000");
    SetCell(form, "mat1x3", "1.000");
    Press(form, "CloseBtn");
    Press(form, "ClearBtn");
    for (const char* name : {"mat1x2", "mat1x3", "mat2x3"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(FindCell(form, name)->text(), QStringLiteral("0.000"));
    }
    // The diagonal keeps 1.000 through the clear.
    EXPECT_EQ(FindCell(form, "mat2x2")->text(), QStringLiteral("1.000"));
    // After a clear the title label reads "Title:", where a declined clear left "Matrix title".
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("lblMatrixTitle"))->text(),
              QStringLiteral("Title:"));
    Press(form, "CloseBtn");
    closed = !form.isVisible();
  });
  EXPECT_TRUE(closed);
  const std::vector<std::string> asked = {
      "Do you want continue with cell (2,1) set to the default value of '0.000'?",
      "Clear data from matrix ?",
      "Do you want continue with cell (3,1) set to the default value of '0.000'?",
      "Do you want continue with cell (3,2) set to the default value of '0.000'?"};
  EXPECT_EQ(Shown(Kind::Confirm), asked);
  EXPECT_EQ(values[2][3], 0.0);
  EXPECT_EQ(values[3][2], 0.0);
  EXPECT_EQ(values[2][2], 1.0);
}

TEST_F(MatrixButtons, ClearDataLeavesTheMirroredEntriesUntilContinue) {
  values[1][2] = values[2][1] = 0.5;
  dialogs.AnswerNextConfirm(true);
  // Clear writes 0 into values[1][2], the entry mat1x2 shows, but the driver then closes the form
  // without Continue, so the mirrored values[2][1] keeps 0.5.
  Run(2, [](QDialog& form) { Press(form, "ClearBtn"); });
  EXPECT_EQ(values[1][2], 0.0);
  EXPECT_EQ(values[2][1], 0.5);
}

TEST_F(MatrixButtons, ReturnLeavesWithoutStoringAndSaysSo) {
  const bool leftOpen = Run(2, [&](QDialog& form) {
    SetCell(form, "mat1x2", "0.5");
    Press(form, "ReturnBtn");
  });
  EXPECT_FALSE(leftOpen);
  // Return reports its own exit, writes nothing, even for an edited cell, and shows no box.
  EXPECT_EQ(exit, MatrixFormExit::ReturnToWorksheet);
  EXPECT_EQ(values[1][2], kUntouched);
  EXPECT_TRUE(dialogs.Events().empty());
}
