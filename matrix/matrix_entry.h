#pragma once
// The matrix-entry form: a modal window, built in code for each use, on which the user types a
// square correlation matrix cell by cell.
//
// ShowMatrixForm builds a SquareMatrixForm over the caller's work matrix and runs it until one
// of its two ways out: Continue (MatrixButton) checks every cell, stores the values and closes;
// Return to Worksheet (ReturnMatrixButton) closes and leaves MatrixReturned set. Clear Data
// (ClearMatrixButton) zeroes the lower triangle. What outlives the form is kept in matrixUnit.
// RunMatrixStep (matrix/matrix_step.h) is how Compute uses the form on CorrMatrix.

#include <QString>
#include <array>

class Dialogs;
class QDialog;
class QWidget;

// The form can hold at most this many columns and rows.
inline constexpr int kMaxMatrixDimension = 50;

// A work matrix numbered from 1: entry [c][r] belongs to the cell in column c, row r.
using WorkMatrix = std::array<std::array<double, kMaxMatrixDimension + 1>, kMaxMatrixDimension + 1>;

// Columns first, then rows.
struct MatrixDimensions {
  int columns;
  int rows;
};

// What the form leaves behind and its buttons share while it is open.
struct MatrixUnitState {
  QDialog* MatrixForm = nullptr;
  WorkMatrix* MatrixValues = nullptr;
  // Number of columns; for the square matrix of Compute, its order. The one record of the order
  // last entered: the worksheet's saved-inputs file and the report run over it.
  int MatrixSize = 0;
  int MatrixRowCount = 0;
  bool MatrixLowerOnly = false;
  // Set when the user left by Return to Worksheet; the caller clears it after reading it.
  bool MatrixReturned = false;
  // For each cell, the index of its edit among the controls the form owns.
  std::array<std::array<int, kMaxMatrixDimension + 1>, kMaxMatrixDimension + 1> MatrixCellIndex{};
};

extern MatrixUnitState matrixUnit;

// Runs the form modally over values and returns when it has closed. With lowerOnly only the
// cells on and below the diagonal exist and each value is mirrored across it. Throws
// std::invalid_argument when size is not 1 to 50 in both directions.
void ShowMatrixForm(WorkMatrix& values, MatrixDimensions size, const QString& title,
                    const QString& belowText, const QString& sideText, QWidget* owner,
                    bool lowerOnly, Dialogs& dialogs);
