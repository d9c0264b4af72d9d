/*
 * Checks the worksheet's per-keystroke guards against scripted dialogs that record beeps and
 * warnings. A refused key or an overlong input produces a beep, then a warning, and the guard
 * hands back a '\0' key or the text cut to twelve characters. TypedCharacter turns a Qt key event
 * into the 8-bit character a Windows edit control would receive, or none. A character it cannot
 * fit in 8 bits becomes '\0', which the numeric filter then refuses.
 */
#include "worksheet/keystroke_checks.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "support/scripted_dialogs.h"

namespace {

using Kind = DialogEvent::Kind;

TEST(FilterNumericKey, AdmitsOnlyCharactersOfNumbersAndEditingKeys) {
  struct Row {
    char key;
    bool admitted;
    const char* source;
  };
  // The '\0' row is what a character beyond 8 bits becomes on its way to the filter, as the euro
  // row below shows.
  const Row rows[] = {
      {'0', true, "digit"},      {'9', true, "digit"},
      {'-', true, "minus"},      {'.', true, "period"},
      {'\b', true, "backspace"}, {'\t', true, "tab"},
      {'\r', true, "return"},    {' ', false, "blank"},
      {',', false, "comma"},     {'+', false, "plus"},
      {'e', false, "letter e"},  {'\x16', false, "Ctrl+V"},
      {'\x1b', false, "escape"}, {'\0', false, "a character beyond 8 bits"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // A fresh recorder for each row, so each key's beep and warning are counted alone.
    ScriptedDialogs dialogs;
    const char result = FilterNumericKey(dialogs, nullptr, row.key);
    if (row.admitted) {
      EXPECT_EQ(result, row.key);
      EXPECT_TRUE(dialogs.Events().empty());
    } else {
      EXPECT_EQ(result, '\0');
      ASSERT_EQ(dialogs.Events().size(), 2u);
      EXPECT_EQ(dialogs.Events()[0].kind, Kind::Beep);
      EXPECT_EQ(dialogs.Events()[1].kind, Kind::Warning);
      EXPECT_EQ(dialogs.Events()[1].text,
                QStringLiteral("INPUT ERROR\r\rEnter numeric data only."));
    }
  }
}

TEST(LimitInputLength, BeepsWarnsAndKeepsTheFirstTwelveCharacters) {
  ScriptedDialogs dialogs;
  // Thirteen characters in, the first twelve out.
  EXPECT_EQ(LimitInputLength(dialogs, nullptr, QStringLiteral("1234567890123")),
            QStringLiteral("123456789012"));
  ASSERT_EQ(dialogs.Events().size(), 2u);
  EXPECT_EQ(dialogs.Events()[0].kind, Kind::Beep);
  EXPECT_EQ(dialogs.Texts(Kind::Warning),
            std::vector<QString>{QStringLiteral("Maximum length of input is 12 characters.")});
}

TEST(TypedCharacter, GivesTheCharacterAWindowsEditWouldReceive) {
  struct Row {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::optional<char> expected;
    const char* source;
  };
  // Ctrl with a letter gives that letter's control code (V is 22, C is 3) even without event text;
  // keys typing nothing give no character, Delete included despite its text.
  const Row rows[] = {
      {Qt::Key_5, Qt::NoModifier, "5", '5', "digit"},
      {Qt::Key_V, Qt::ControlModifier, "v", '\x16', "Ctrl+V is character 22"},
      {Qt::Key_C, Qt::ControlModifier, "", '\x03', "Ctrl+C without text"},
      {Qt::Key_Left, Qt::NoModifier, "", std::nullopt, "arrow types nothing"},
      {Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt, "shift types nothing"},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt, "delete types nothing"},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", '\b', "backspace"},
      {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), '\0', "euro sign"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers, row.text);
    EXPECT_EQ(TypedCharacter(event), row.expected);
  }
}

}  // namespace
