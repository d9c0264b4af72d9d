/*
 * Drives the matrix-entry step end to end. A fixture fills a correlation matrix with a known 3 by
 * 3 block and a sentinel everywhere else, then opens the entry form through RunMatrixStep. Each
 * test scripts the user's edits and button press, then checks what the step hands back. The
 * worksheet widget is shown first, so the tests can see it hidden while the form is up and shown
 * again afterwards, including when the step refuses its order by throwing.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <clocale>
#include <stdexcept>

#include "desktop/matrix/matrix_form_driver.h"
#include "matrix/matrix_entry.h"
#include "matrix/matrix_step.h"
#include "support/scripted_dialogs.h"

namespace {

constexpr double kEarlier = 0.3;
// kOutside lies outside every valid correlation, so any cell the step writes beyond the 3 by 3
// block shows up as changed.
constexpr double kOutside = 9.0;

class MatrixStep : public ::testing::Test {
 protected:
  void SetUp() override {
    // The C locale keeps the decimal point a point, so the cells read "1.000" and "0.300" whatever
    // the machine's settings.
    std::setlocale(LC_ALL, "C");
    for (auto& column : corrMatrix) column.fill(kOutside);
    corrMatrix[1][1] = corrMatrix[2][2] = corrMatrix[3][3] = 1.0;
    corrMatrix[1][2] = corrMatrix[2][1] = kEarlier;
    corrMatrix[1][3] = corrMatrix[3][1] = kEarlier;
    corrMatrix[2][3] = corrMatrix[3][2] = kEarlier;
    worksheet.show();
  }

  // Runs one step with the form scripted by actions and returns whether the step kept the entries.
  // When it did, the entries are copied into corrMatrix, so the test checks the matrix as the
  // caller would see it.
  bool Step(bool previousDataLoaded, const std::function<void(QDialog&)>& actions) {
    bool result = false;
    DriveMatrixForm(
        [&](QDialog& form) {
          worksheetHiddenDuringForm = !worksheet.isVisible();
          EXPECT_EQ(form.windowTitle(), QStringLiteral("Matrix Entry"));
          actions(form);
        },
        [&] {
          const auto kept = RunMatrixStep(dialogs, &worksheet, 3, corrMatrix, previousDataLoaded);
          if (kept) corrMatrix = *kept;
          result = kept.has_value();
        });
    return result;
  }

  ScriptedDialogs dialogs;
  QWidget worksheet;
  CorrelationMatrix corrMatrix{};
  bool worksheetHiddenDuringForm = false;
};

}  // namespace

TEST_F(MatrixStep, ContinueKeepsTheEnteredBlockStartingFromTheIdentity) {
  const bool accepted = Step(false, [](QDialog& form) {
    EXPECT_EQ(FindCell(form, "mat1x1")->text(), QStringLiteral("1.000"));
    SetCell(form, "mat1x2", "0.5");
    SetCell(form, "mat1x3", "0.25");
    SetCell(form, "mat2x3", "-0.125");
    Press(form, "CloseBtn");
  });
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(worksheetHiddenDuringForm);
  EXPECT_TRUE(worksheet.isVisible());
  const CorrelationMatrix expected = [&] {
    CorrelationMatrix m = corrMatrix;
    // Row 0 and column 0 are left empty because the matrix is indexed from 1. Each entry typed
    // above the diagonal is expected mirrored below it.
    const double block[4][4] = {
        {}, {0, 1.0, 0.5, 0.25}, {0, 0.5, 1.0, -0.125}, {0, 0.25, -0.125, 1.0}};
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 3; ++r) m[c][r] = block[c][r];
    return m;
  }();
  for (int c = 1; c <= kCorrMatrixOrder; ++c) {
    for (int r = 1; r <= kCorrMatrixOrder; ++r) {
      SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
      EXPECT_EQ(corrMatrix[c][r], c <= 3 && r <= 3 ? expected[c][r] : kOutside);
    }
  }
}

TEST_F(MatrixStep, ReturnAbandonsTheEntriesAndStartsFromEarlierData) {
  const CorrelationMatrix before = corrMatrix;
  const bool accepted = Step(true, [](QDialog& form) {
    // With earlier data loaded, the form opens on the matrix's own values, here kEarlier shown to
    // three decimals.
    EXPECT_EQ(FindCell(form, "mat1x2")->text(), QStringLiteral("0.300"));
    SetCell(form, "mat1x2", "0.9");
    Press(form, "ReturnBtn");
  });
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(worksheetHiddenDuringForm);
  EXPECT_TRUE(worksheet.isVisible());
  EXPECT_EQ(corrMatrix, before);
}

TEST_F(MatrixStep, OrdersTheCorrelationMatrixCannotHoldAreRefused) {
  // 0 and one more than kCorrMatrixOrder bracket the orders the matrix can hold. Each must throw
  // std::invalid_argument, and the worksheet must still be visible afterwards.
  for (int order : {0, kCorrMatrixOrder + 1}) {
    SCOPED_TRACE(order);
    EXPECT_THROW(RunMatrixStep(dialogs, &worksheet, order, corrMatrix, false),
                 std::invalid_argument);
    EXPECT_TRUE(worksheet.isVisible());
  }
}
