/*
 * Checks the dimensions, then builds the form over the caller's values, runs it modally and
 * returns how it was left. The unique_ptr destroys the form when the function returns.
 */
#include "matrix/matrix_entry.h"

#include <memory>
#include <stdexcept>

#include "matrix/square_matrix_form.h"

namespace {

bool IsFormDimension(int count) { return count >= 1 && count <= kMaxMatrixDimension; }

}  // namespace

MatrixFormExit ShowMatrixForm(WorkMatrix& values, MatrixDimensions size, const QString& title,
                              const QString& belowText, const QString& sideText, QWidget* owner,
                              bool lowerOnly, Dialogs& dialogs) {
  // The check comes before anything is built: 0 by 3 throws, ending "not 0 by 3".
  if (!IsFormDimension(size.columns) || !IsFormDimension(size.rows))
    throw std::invalid_argument("The matrix form holds 1 to 50 columns and rows, not " +
                                std::to_string(size.columns) + " by " + std::to_string(size.rows));
  const auto form = std::make_unique<SquareMatrixForm>(dialogs, owner, size, lowerOnly, values,
                                                       MatrixFormTexts{title, belowText, sideText});
  form->exec();
  return form->Exit();
}
