#include "worksheet/keystroke_checks.h"

#include <QKeyEvent>

#include "dialogs/dialogs.h"

namespace {

constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kReturn = 13;

bool IsAdmitted(char key) {
  return key == kBackspace || key == kTab || key == kReturn || key == '-' || key == '.' ||
         (key >= '0' && key <= '9');
}

constexpr int kLatin1Limit = 256;

}  // namespace

char FilterNumericKey(Dialogs& dialogs, QWidget* parent, char key) {
  if (IsAdmitted(key)) return key;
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
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<char>(key - Qt::Key_A + 1);
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const char16_t code = text.front().unicode();
  if (code >= kLatin1Limit) return '\0';
  return static_cast<char>(code);
}
