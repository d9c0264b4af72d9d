#pragma once
// The window of the matrix-entry form. It lays out its controls at fixed pixel positions on a
// sheet inside a scroll area, so that large matrices can be scrolled as the form's own scroll
// bars would. While it is open it holds what its buttons share: the caller's work matrix, its
// dimensions and where each cell's edit stands among its controls.

#include <QDialog>
#include <array>
#include <vector>

#include "matrix/matrix_entry.h"

class MatrixCell;
class QLabel;
class QScrollArea;

struct MatrixFormTexts {
  QString title;
  QString belowText;
  QString sideText;
};

class SquareMatrixForm : public QDialog {
  Q_OBJECT

 public:
  // values is edited in place and must outlive the form.
  SquareMatrixForm(Dialogs& dialogs, QWidget* owner, MatrixDimensions size, bool lowerOnly,
                   WorkMatrix& values, const MatrixFormTexts& texts);

  Dialogs& dialogs() const { return dialogs_; }
  WorkMatrix& MatrixValues() const { return values_; }
  int MatrixSize() const { return size_.columns; }
  int MatrixRowCount() const { return size_.rows; }
  bool MatrixLowerOnly() const { return lowerOnly_; }
  // nullptr for a cell the form does not have (above the diagonal with lowerOnly).
  MatrixCell* Cell(int column, int row) const;
  // The control whose caption Clear Data sets: the hidden "Matrix title" label.
  QLabel* TitleControl() const { return titleLabel_; }
  void FocusCell(MatrixCell* cell);
  // The only way the form closes: Continue after every cell has passed, or Return to Worksheet.
  void CloseForm(MatrixFormExit exit);
  MatrixFormExit Exit() const { return exit_; }

 protected:
  // No cancel key and no close box: Escape and the window manager's close are ignored.
  void reject() override {}

 private:
  template <typename Control, typename... Args>
  Control* AddComponent(Args&&... args);
  void BuildPanels();
  void BuildButtons();
  void BuildScrollBars(MatrixDimensions size);
  void BuildCells();
  void BuildLabels(MatrixDimensions size, const MatrixFormTexts& texts);
  void SetTabOrder();
  void FitSheet();

  Dialogs& dialogs_;
  WorkMatrix& values_;
  const MatrixDimensions size_;
  const bool lowerOnly_;
  MatrixFormExit exit_ = MatrixFormExit::ReturnToWorksheet;
  // For each cell, the index of its edit in components_.
  std::array<std::array<int, kMaxMatrixDimension + 1>, kMaxMatrixDimension + 1> cellIndex_{};
  QScrollArea* scroller_ = nullptr;
  QWidget* sheet_ = nullptr;
  QWidget* upperPanel_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  // Every control the form owns, in the order it was made; cellIndex_ points into it.
  std::vector<QWidget*> components_;
  std::vector<QWidget*> tabStopCells_;
  std::vector<QWidget*> buttons_;
};
