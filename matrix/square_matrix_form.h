#pragma once
// The window of the matrix-entry form. It lays out its controls at fixed pixel positions on a
// sheet inside a scroll area, so that large matrices can be scrolled as the form's own scroll
// bars would. The buttons find the cells through matrixUnit.MatrixCellIndex.

#include <QDialog>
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
  SquareMatrixForm(Dialogs& dialogs, QWidget* owner, MatrixDimensions size, bool lowerOnly,
                   const WorkMatrix& values, const MatrixFormTexts& texts);

  Dialogs& dialogs() const { return dialogs_; }
  // nullptr for a cell the form does not have (above the diagonal with lowerOnly).
  MatrixCell* Cell(int column, int row) const;
  // The control whose caption Clear Data sets: the hidden "Matrix title" label.
  QLabel* TitleControl() const { return titleLabel_; }
  void FocusCell(MatrixCell* cell);
  // The only way the form closes: Continue after every cell has passed, or Return to Worksheet.
  void CloseForm();

 protected:
  // No cancel key and no close box: Escape and the window manager's close are ignored.
  void reject() override {}

 private:
  template <typename Control, typename... Args>
  Control* AddComponent(Args&&... args);
  void BuildPanels();
  void BuildButtons();
  void BuildScrollBars(MatrixDimensions size);
  void BuildCells(MatrixDimensions size, bool lowerOnly, const WorkMatrix& values);
  void BuildLabels(MatrixDimensions size, const MatrixFormTexts& texts);
  void SetTabOrder();
  void FitSheet();

  Dialogs& dialogs_;
  QScrollArea* scroller_ = nullptr;
  QWidget* sheet_ = nullptr;
  QWidget* upperPanel_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  // Every control the form owns, in the order it was made; MatrixCellIndex points into it.
  std::vector<QWidget*> components_;
  std::vector<QWidget*> tabStopCells_;
  std::vector<QWidget*> buttons_;
};
