/*
 * Backs NumericEdit's checks: key presses become 8-bit characters and are filtered, pastes are
 * cleaned and checked whole, and overlong text is cut. Each refusal beeps and then shows the
 * matching warning through Dialogs; the filter signals a refusal by returning the null character.
 */
#include "worksheet/keystroke_checks.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "desktop_models/field_rules.h"
#include "desktop_models/number_entry.h"
#include "dialogs/dialogs.h"

namespace {

constexpr int kLatin1Limit = 256;

// The characters a paste may carry: those typing admits, less the keys that edit (backspace) or
// move on (tab, return).
bool IsNumberCharacter(QChar ch) {
  // The bound is tested before the cast: U+0130 would otherwise narrow to 0x30, the digit 0, and
  // pass.
  return ch.unicode() < kLatin1Limit && ch.isPrint() &&
         IsAdmittedKey(static_cast<char>(ch.unicode()));
}

void WarnNumericOnly(Dialogs& dialogs, QWidget* parent) {
  dialogs.Beep();
  dialogs.ShowWarning(parent, QString::fromLatin1(kNumericOnlyWarning));
}

void WarnTooLong(Dialogs& dialogs, QWidget* parent) {
  dialogs.Beep();
  dialogs.ShowWarning(parent, QString::fromLatin1(kMaxLengthWarning));
}

}  // namespace

bool IsEditingKey(const QKeyEvent& event) {
  static constexpr QKeySequence::StandardKey kEditingKeys[] = {
      QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
      QKeySequence::Paste,     QKeySequence::Undo, QKeySequence::Redo};
  for (const auto key : kEditingKeys)
    if (event.matches(key)) return true;
  return event.key() == Qt::Key_Escape;
}

std::optional<QString> AdmittedPaste(Dialogs& dialogs, QWidget* parent, QString pasted,
                                     qsizetype lengthWithoutSelection) {
  // Cleaned first, so the character test and the length count both see the text that will actually
  // be inserted.
  pasted = QString::fromStdString(PastedNumber(pasted.toStdString()));
  for (const QChar ch : pasted) {
    if (!IsNumberCharacter(ch)) {
      WarnNumericOnly(dialogs, parent);
      return std::nullopt;
    }
  }
  // A selection is replaced by the paste, so only the kept characters count: 10 in the field with
  // 4 selected keeps 6, and 5 pasted makes 11 to compare with the limit.
  if (lengthWithoutSelection + pasted.size() > kMaxInputLength) {
    WarnTooLong(dialogs, parent);
    return std::nullopt;
  }
  return pasted;
}

char FilterNumericKey(Dialogs& dialogs, QWidget* parent, char key) {
  if (IsAdmittedKey(key)) return key;
  WarnNumericOnly(dialogs, parent);
  return '\0';
}

QString LimitInputLength(Dialogs& dialogs, QWidget* parent, const QString& text) {
  WarnTooLong(dialogs, parent);
  return text.left(kMaxInputLength);
}

std::optional<char> TypedCharacter(const QKeyEvent& event) {
  const int key = event.key();
  // Delete edits the text but types no character.
  if (key == Qt::Key_Delete) return std::nullopt;
  // Ctrl+C gives 'C' - 'A' + 1 = 3.
  if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<char>(key - Qt::Key_A + 1);
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const char16_t code = text.front().unicode();
  // A value rather than nothing, so the caller still runs the press through the filter instead of
  // passing it to the field.
  if (code >= kLatin1Limit) return '\0';
  return static_cast<char>(code);
}
