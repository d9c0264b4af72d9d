#pragma once
// One of the worksheet's eight numeric fields: a typed comma is the decimal point (number_keys/),
// every typed character passes FilterNumericKey,
// every key release cuts a text longer than kMaxInputLength characters, and the field selects its
// whole text whenever it receives the focus, so that a rejected entry is shown highlighted. The
// editing keys of any text field work as usual; a paste, by key or from the context menu, takes the
// clipboard through Dialogs and is checked as typing would be.

#include <QKeyCombination>
#include <QLineEdit>

// The worksheet's shortcut to the case series window.
inline constexpr QKeyCombination kCaseSeriesKey(Qt::ControlModifier, Qt::Key_K);

class Dialogs;

class NumericEdit : public QLineEdit {
  Q_OBJECT

 public:
  NumericEdit(Dialogs& dialogs, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void PasteChecked();

  Dialogs& dialogs_;
};
