/*
 * Decides which cell values Continue accepts and words the question asked about a cell left at its
 * default text.
 */
#include "matrix/matrix_rules.h"

namespace {

constexpr double kUpperLimit = 1.0;
constexpr double kLowerLimit = -1.0;

}  // namespace

bool IsValidMatrixValue(double value, bool onDiagonal) {
  // Example: 1.0 fails off the diagonal but passes on it.
  if (!onDiagonal && value >= kUpperLimit) return false;
  return value > kLowerLimit;
}

QString DefaultValueQuestion(int row, int column) {
  return QStringLiteral("Do you want continue with cell (%1,%2) set to the default value of '%3'?")
      .arg(row)
      .arg(column)
      .arg(QLatin1String(kDefaultCellText));
}
