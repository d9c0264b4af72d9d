#include "worksheet/numeric_edit.h"

#include <QKeyEvent>

#include "app_core/field_rules.h"
#include "dialogs/guarded.h"
#include "worksheet/keystroke_checks.h"

NumericEdit::NumericEdit(Dialogs& dialogs, QWidget* parent) : QLineEdit(parent), dialogs_(dialogs) {
  // Composed input (dead keys, input methods) would arrive without a key press to filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool NumericEdit::event(QEvent* event) {
  // A line edit claims Ctrl+K (delete to the end of the line on X11) before any shortcut sees
  // it; here it opens the case series, and deleting is what the field's own keys are for.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->keyCombination() == kCaseSeriesKey) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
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
