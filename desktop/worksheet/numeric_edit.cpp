#include "worksheet/numeric_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

#include "desktop_models/field_rules.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "number_keys/decimal_comma.h"
#include "worksheet/keystroke_checks.h"

NumericEdit::NumericEdit(Dialogs& dialogs, QWidget* parent) : QLineEdit(parent), dialogs_(dialogs) {
  // Composed input (dead keys, input methods) would arrive without a key press to filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // A drop would put text in past the checks.
  setAcceptDrops(false);
  TakeCommaAsPoint(this);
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
  if (event->matches(QKeySequence::Paste)) {
    PasteChecked();
    event->accept();
    return;
  }
  if (IsEditingKey(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  bool dropped = false;
  RunGuarded(dialogs_, window(), [&] {
    const auto typed = TypedCharacter(*event);
    dropped = typed && FilterNumericKey(dialogs_, window(), *typed) == '\0';
  });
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

void NumericEdit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  // Qt names its standard actions; the menu's Paste goes through the same check as Ctrl+V.
  if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this, &NumericEdit::PasteChecked);
  }
  menu->exec(event->globalPos());
}

void NumericEdit::PasteChecked() {
  RunGuarded(dialogs_, window(), [this] {
    const qsizetype kept = text().size() - selectedText().size();
    if (const auto pasted = AdmittedPaste(dialogs_, window(), dialogs_.ClipboardText(), kept))
      insert(*pasted);
  });
}
