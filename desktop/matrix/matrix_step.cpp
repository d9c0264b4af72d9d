#include "matrix/matrix_step.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>

#include "matrix/matrix_entry.h"

namespace {

const QString kMatrixStepTitle = QStringLiteral("Matrix Entry");

// The work matrix is too large for the stack of a click handler.
std::unique_ptr<WorkMatrix> StartingMatrix(int order, const CorrelationMatrix& corrMatrix,
                                           bool previousDataLoaded) {
  auto work = std::make_unique<WorkMatrix>();
  for (int c = 1; c <= order; ++c) {
    for (int r = 1; r <= order; ++r)
      (*work)[c][r] = previousDataLoaded ? corrMatrix[c][r] : (c == r ? 1.0 : 0.0);
  }
  return work;
}

}  // namespace

std::optional<CorrelationMatrix> RunMatrixStep(Dialogs& dialogs, QWidget* worksheet, int order,
                                               const CorrelationMatrix& corrMatrix,
                                               bool previousDataLoaded) {
  if (order < 1 || order > kCorrMatrixOrder)
    throw std::invalid_argument("The correlation matrix must be of order 1 to " +
                                std::to_string(kCorrMatrixOrder) + ", not " +
                                std::to_string(order));
  std::unique_ptr<WorkMatrix> work = StartingMatrix(order, corrMatrix, previousDataLoaded);
  if (worksheet) worksheet->hide();
  const MatrixFormExit exit = ShowMatrixForm(*work, {order, order}, kMatrixStepTitle, QString(),
                                             QString(), worksheet, true, dialogs);
  // Shown again either way: when Compute stops later (an impossible t, an error) the worksheet
  // must be the visible window, and the report hides it when it opens the results.
  if (worksheet) worksheet->show();
  if (exit == MatrixFormExit::ReturnToWorksheet) return std::nullopt;
  CorrelationMatrix kept = corrMatrix;
  for (int c = 1; c <= order; ++c) {
    for (int r = 1; r <= order; ++r) kept[c][r] = (*work)[c][r];
  }
  return kept;
}
