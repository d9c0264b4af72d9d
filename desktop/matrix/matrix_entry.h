#pragma once
// The matrix-entry form: a modal window, built in code for each use, on which the user types a
// square correlation matrix cell by cell.
//
// ShowMatrixForm builds a SquareMatrixForm over the caller's work matrix and runs it until one
// of its two ways out, which it returns: Continue (MatrixButton) checks every cell, stores the
// values and closes; Return to Worksheet (ReturnMatrixButton) closes. Clear Data
// (ClearMatrixButton) zeroes the lower triangle. The form keeps nothing once it has closed.
// RunMatrixStep (matrix/matrix_step.h) is how Compute uses the form on CorrMatrix.

#include <QString>
#include <array>

class Dialogs;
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

// How the user left the form.
enum class MatrixFormExit { Continue, ReturnToWorksheet };

// Runs the form modally over values, which it edits in place, and returns how it was left. With
// lowerOnly only the cells on and below the diagonal exist and each value is mirrored across it.
// Throws std::invalid_argument when size is not 1 to 50 in both directions.
MatrixFormExit ShowMatrixForm(WorkMatrix& values, MatrixDimensions size, const QString& title,
                              const QString& belowText, const QString& sideText, QWidget* owner,
                              bool lowerOnly, Dialogs& dialogs);
