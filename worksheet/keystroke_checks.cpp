/*
 * Turns a key event into the character it types and checks it for the numeric fields; a refused
 * key or an over-long text beeps and warns.
 */
#include "worksheet/keystroke_checks.h"

#include <QKeyEvent>

#include "app_core/field_rules.h"
#include "dialogs/dialogs.h"

namespace {

constexpr int kLatin1Limit = 256;

}  // namespace

char FilterNumericKey(Dialogs& dialogs, QWidget* parent, char key) {
  if (IsAdmittedKey(key)) return key;
  dialogs.Beep();
  dialogs.ShowWarning(parent, QString::fromLatin1(kNumericOnlyWarning));
  return '\0';
}

QString LimitInputLength(Dialogs& dialogs, QWidget* parent, const QString& text) {
  dialogs.Beep();
  dialogs.ShowWarning(parent, QString::fromLatin1(kMaxLengthWarning));
  return text.left(kMaxInputLength);
}

std::optional<char> TypedCharacter(const QKeyEvent& event) {
  const int key = event.key();
  // Delete edits the text but types no character.
  if (key == Qt::Key_Delete) return std::nullopt;
  // Ctrl with a letter gives its control code, Ctrl+A as 1 up to Ctrl+Z as 26, so Ctrl+V reaches
  // the filter as 22.
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<char>(key - Qt::Key_A + 1);
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const char16_t code = text.front().unicode();
  // Code points past Latin-1 become '\0' instead of a truncated byte.
  if (code >= kLatin1Limit) return '\0';
  return static_cast<char>(code);
}
