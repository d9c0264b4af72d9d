/*
 * The matrix form's buttons. Each click runs Click through RunGuarded, with the form as parent, so
 * an exception shows as an error box. Continue walks the cells column by column and stops at the
 * first refused cell, moving the focus there. Values are stored as each cell passes, so cells
 * before a refusal are already written to the work matrix.
 */
#include "matrix/matrix_buttons.h"

#include <QLabel>

#include "analysis/input_checks.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "matrix/matrix_cell.h"
#include "matrix/matrix_rules.h"
#include "matrix/square_matrix_form.h"

MatrixFormButton::MatrixFormButton(const QString& caption, const QString& name,
                                   SquareMatrixForm& form, QWidget* parent)
    : QPushButton(caption, parent), form_(form) {
  setObjectName(name);
  connect(this, &QPushButton::clicked, this,
          [this] { RunGuarded(form_.dialogs(), &form_, [this] { Click(); }); });
}

MatrixButton::MatrixButton(SquareMatrixForm& form, QWidget* parent)
    : MatrixFormButton(QStringLiteral("Continue"), QStringLiteral("CloseBtn"), form, parent) {}

void MatrixButton::Click() {
  for (int c = 1; c <= form().MatrixSize(); ++c) {
    // With lowerOnly each column starts at its diagonal, so column 3 checks rows 3 onward;
    // otherwise every row is checked.
    for (int r = form().MatrixLowerOnly() ? c : 1; r <= form().MatrixRowCount(); ++r) {
      if (!AcceptCell(c, r)) return;
    }
  }
  form().CloseForm(MatrixFormExit::Continue);
}

bool MatrixButton::AcceptCell(int column, int row) {
  MatrixCell* cell = form().Cell(column, row);
  const QString text = cell->text();
  const ParsedNumber parsed = ParseNumber(text.toStdString());
  Dialogs& dialogs = form().dialogs();
  if (parsed.inputError) {
    dialogs.ShowWarning(&form(),
                        QString::fromUtf8(kInvalidEntryMessage.data(),
                                          static_cast<qsizetype>(kInvalidEntryMessage.size())));
    // Refuse always returns false, so the walk in Click stops at this cell.
    return Refuse(cell);
  }
  const bool onDiagonal = column == row;
  if (!IsValidMatrixValue(parsed.value, onDiagonal)) {
    dialogs.ShowInformation(&form(), QLatin1String(kMatrixRangeMessage));
    return Refuse(cell);
  }
  // An off-diagonal cell still holding the default text needs a Yes once. A No refuses it; a Yes
  // is remembered on the cell.
  if (!onDiagonal && text == QLatin1String(kDefaultCellText) && !cell->defaultConfirmed) {
    if (!dialogs.Confirm(&form(), DefaultValueQuestion(row, column))) return Refuse(cell);
    cell->defaultConfirmed = true;
  }
  WorkMatrix& values = form().MatrixValues();
  values[column][row] = parsed.value;
  // Mirroring keeps [r][c] equal to [c][r] in the lower-only form.
  if (form().MatrixLowerOnly()) values[row][column] = parsed.value;
  return true;
}

bool MatrixButton::Refuse(MatrixCell* cell) {
  form().FocusCell(cell);
  return false;
}

ClearMatrixButton::ClearMatrixButton(SquareMatrixForm& form, QWidget* parent)
    : MatrixFormButton(QStringLiteral("Clear Data"), QStringLiteral("ClearBtn"), form, parent) {}

// The mirrored entries above the diagonal are left alone; the next Continue stores both again.
void ClearMatrixButton::Click() {
  // A No leaves every cell and value unchanged.
  if (!form().dialogs().Confirm(&form(), QLatin1String(kClearMatrixQuestion))) return;
  WorkMatrix& values = form().MatrixValues();
  for (int p = 1; p <= form().MatrixSize(); ++p) {
    // q starts at p+1, so for p = 1 rows 2 onward are cleared and the diagonal stays untouched.
    for (int q = p + 1; q <= form().MatrixRowCount(); ++q) {
      form().Cell(p, q)->setText(QLatin1String(kDefaultCellText));
      values[p][q] = 0.0;
    }
  }
  form().TitleControl()->setText(QLatin1String(kClearedTitleCaption));
}

ReturnMatrixButton::ReturnMatrixButton(SquareMatrixForm& form, QWidget* parent)
    : MatrixFormButton(QStringLiteral("Return to Worksheet"), QStringLiteral("ReturnBtn"), form,
                       parent) {}

void ReturnMatrixButton::Click() { form().CloseForm(MatrixFormExit::ReturnToWorksheet); }
