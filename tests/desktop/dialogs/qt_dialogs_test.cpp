#include "dialogs/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

TEST(DisplayText, TurnsCarriageReturnsIntoLineBreaks) {
  struct Row {
    const char* message;
    const char* shown;
    const char* source;
  };
  const std::vector<Row> rows = {
      {"", "", "nothing to show"},
      {"one line", "one line", "a text without breaks is unchanged"},
      {"first\rsecond", "first\nsecond", "a carriage return breaks the line"},
      {"a\r\rb\r", "a\n\nb\n", "every carriage return counts, empty lines included"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(DisplayText(QString::fromUtf8(row.message)), QString::fromUtf8(row.shown));
  }
}

TEST(ErrorBoxText, EndsTheMessageWithAPeriod) {
  EXPECT_EQ(ErrorBoxText(QStringLiteral("Cannot open file")), QStringLiteral("Cannot open file."));
  EXPECT_EQ(ErrorBoxText(QString()), QStringLiteral("."));
}

TEST(QtDialogs, AQuestionThatDiscardsDefaultsToNo) {
  QtDialogs dialogs;
  QString shownDefault;
  QTimer::singleShot(0, [&shownDefault] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
    box->reject();
  });
  EXPECT_FALSE(dialogs.ConfirmDiscard(nullptr, QStringLiteral("Clear everything?")));
  EXPECT_EQ(shownDefault.remove(QChar('&')), QStringLiteral("No"));
}

TEST(QtDialogs, AFormOpensWithTheCursorInTheFocusedEntryItsTextSelected) {
  QtDialogs dialogs;
  QString focusedText;
  QString selected;
  QTimer::singleShot(0, [&] {
    QWidget* form = QApplication::activeModalWidget();
    ASSERT_NE(form, nullptr);
    if (auto* entry = qobject_cast<QLineEdit*>(form->focusWidget())) {
      focusedText = entry->text();
      selected = entry->selectedText();
    }
    form->close();
  });
  dialogs.AskForm(nullptr, QStringLiteral("Edit sample"),
                  {{QStringLiteral("Name"), QStringLiteral("Norms")},
                   {QStringLiteral("SD of X"), QStringLiteral("-15"), false, true},
                   {QStringLiteral("Notes"), QString(), true}});
  EXPECT_EQ(focusedText, QStringLiteral("-15"));
  EXPECT_EQ(selected, QStringLiteral("-15")) << "typing replaces it";
}

}  // namespace
