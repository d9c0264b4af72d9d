#include "worksheet/numeric_edit.h"

#include <QKeyEvent>

#include "dialogs/guarded.h"
#include "worksheet/keystroke_checks.h"

NumericEdit::NumericEdit(Dialogs& dialogs, QWidget* parent) : QLineEdit(parent), dialogs_(dialogs) {
  // Composed input (dead keys, input methods) would arrive without a key press to filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
  bool dropped = false;
  RunGuarded(dialogs_, window(), [&] {
    const auto typed = TypedCharacter(*event);
    dropped = typed && FilterNumericKey(dialogs_, window(), *typed) == '\0';
  });
  // A dropped key must not reach the edit, so Ctrl+V cannot paste either.
  if (dropped) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NumericEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (event->isAutoRepeat() || text().size() <= kMaxInputLength) return;
  RunGuarded(dialogs_, window(), [&] {
    setText(LimitInputLength(dialogs_, window(), text()));
    selectAll();
  });
}
