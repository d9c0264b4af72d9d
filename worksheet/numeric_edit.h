#pragma once
// One of the worksheet's eight numeric fields: every typed character passes FilterNumericKey,
// every key release cuts a text longer than six characters, and the field selects its whole text
// whenever it receives the focus, so that a rejected entry is shown highlighted.

#include <QLineEdit>

class Dialogs;

class NumericEdit : public QLineEdit {
  Q_OBJECT

 public:
  NumericEdit(Dialogs& dialogs, QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  Dialogs& dialogs_;
};
