#pragma once
// The three buttons of the matrix form. Each overrides Click, which runs guarded so that no
// exception reaches Qt's event loop.

#include <QPushButton>

class MatrixCell;
class SquareMatrixForm;

class MatrixFormButton : public QPushButton {
 public:
  MatrixFormButton(const QString& caption, const QString& name, SquareMatrixForm& form,
                   QWidget* parent);

 protected:
  virtual void Click() = 0;
  SquareMatrixForm& form() const { return form_; }

 private:
  SquareMatrixForm& form_;
};

// Continue: checks and stores every cell, column by column, then closes the form. The first cell
// that fails keeps the form open with the focus on it.
class MatrixButton : public MatrixFormButton {
 public:
  MatrixButton(SquareMatrixForm& form, QWidget* parent);

 protected:
  void Click() override;

 private:
  bool AcceptCell(int column, int row);
  bool Refuse(MatrixCell* cell);
};

// Clear Data: after a Yes, every cell strictly below the diagonal becomes "0.000" and its entry 0.
class ClearMatrixButton : public MatrixFormButton {
 public:
  ClearMatrixButton(SquareMatrixForm& form, QWidget* parent);

 protected:
  void Click() override;
};

// Return to Worksheet: leaves without storing anything more.
class ReturnMatrixButton : public MatrixFormButton {
 public:
  ReturnMatrixButton(SquareMatrixForm& form, QWidget* parent);

 protected:
  void Click() override;
};
