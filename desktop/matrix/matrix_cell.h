#pragma once
// One cell edit of the matrix form.

#include <QLineEdit>

class MatrixCell : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // Set once the user has agreed that this cell may keep the default text; the question is
  // not asked again while the form is open.
  bool defaultConfirmed = false;
};
