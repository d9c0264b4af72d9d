/*
 * Tests the Qt dialogs and their text helpers. The helper tests call DisplayText and ErrorBoxText
 * directly. Each dialog test queues a zero-delay timer before opening a modal box, so the timer
 * runs inside the box's own event loop, finds the box through QApplication::activeModalWidget,
 * reads what it shows and then closes it, which lets the blocking call return. Inspect wraps that
 * pattern for message boxes; the form tests do the same with the form's line edits.
 */
#include "dialogs/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <utility>

namespace {

TEST(DisplayText, TurnsCarriageReturnsIntoLineBreaks) {
  struct Row {
    const char* message;
    const char* shown;
    const char* source;
  };
  // Each carriage return becomes exactly one line break: "a\r\rb\r" has three and gives three, one
  // of them making an empty line.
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
  // An empty message still gets the period, so the box shows "." alone.
  EXPECT_EQ(ErrorBoxText(QString()), QStringLiteral("."));
}

TEST(QtDialogs, AQuestionThatDiscardsDefaultsToNo) {
  QtDialogs dialogs;
  QString shownDefault;
  // The box is not up yet when the timer is queued; the timer fires once ConfirmDiscard has opened
  // it and entered its loop.
  QTimer::singleShot(0, [&shownDefault] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
    // Rejecting closes the box without pressing a button, which the call must report as not
    // confirmed.
    box->reject();
  });
  EXPECT_FALSE(dialogs.ConfirmDiscard(nullptr, QStringLiteral("Clear everything?")));
  // The ampersand is removed because a mnemonic marker may be part of the button text.
  EXPECT_EQ(shownDefault.remove(QChar('&')), QStringLiteral("No"));
}

// What a box found open: its text and how the text is read.
struct ShownBox {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
};

// Runs show, which opens a modal box, and closes the box once it is up.
ShownBox Inspect(const std::function<void()>& show) {
  ShownBox shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // The text and format are copied before the box closes, while it still exists.
    shown = {box->text(), box->textFormat()};
    box->close();
  });
  // show blocks until the box closes; by then the queued timer has filled shown.
  show();
  return shown;
}

// A sample's name or a file's path in a message is shown as typed, markup and all; the About box
// alone is rich text by design.
TEST(QtDialogs, MessagesShowMarkupAsTypedAndOnlyAboutIsRich) {
  QtDialogs dialogs;
  // A heading tag, a link and an entity; in plain text each appears literally, so "&amp;" is not
  // turned into "&".
  const QString typed = QStringLiteral("<h1>BIG</h1> <a href=\"https://example.org\">x</a> &amp;");
  const std::pair<const char*, std::function<void()>> boxes[] = {
      {"warning", [&] { dialogs.ShowWarning(nullptr, typed); }},
      {"information", [&] { dialogs.ShowInformation(nullptr, typed); }},
      {"confirm", [&] { dialogs.Confirm(nullptr, typed); }},
      {"confirm discard", [&] { dialogs.ConfirmDiscard(nullptr, typed); }},
      {"choice", [&] { dialogs.AskChoice(nullptr, typed, {QStringLiteral("One")}); }},
  };
  for (const auto& [name, show] : boxes) {
    SCOPED_TRACE(name);
    const ShownBox shown = Inspect(show);
    EXPECT_EQ(shown.text, typed);
    EXPECT_EQ(shown.format, Qt::PlainText);
  }
  const ShownBox error = Inspect([&] { dialogs.ShowError(nullptr, typed); });
  // The error box passes the message through ErrorBoxText, so it shows the typed text plus one
  // period.
  EXPECT_EQ(error.text, typed + QChar('.'));
  EXPECT_EQ(error.format, Qt::PlainText);

  const ShownBox about = Inspect(
      [&] { dialogs.ShowAbout(nullptr, QStringLiteral("About"), QStringLiteral("<p>x</p>")); });
  EXPECT_NE(about.format, Qt::PlainText);
  EXPECT_TRUE(Qt::mightBeRichText(about.text));
}

TEST(QtDialogs, AFormOpensWithTheCursorInTheFocusedEntryItsTextSelected) {
  QtDialogs dialogs;
  QString focusedText;
  QString selected;
  // The entry that has the focus when the form opens is the one whose text and selection are read.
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
  // Of the three fields, the one holding -15 is the one expected to start with the focus.
  EXPECT_EQ(focusedText, QStringLiteral("-15"));
  EXPECT_EQ(selected, QStringLiteral("-15")) << "typing replaces it";
}

// A number's entry takes a typed comma as the point; a text's entry keeps it.
TEST(QtDialogs, AFormsNumericEntryTakesACommaAsThePoint) {
  QtDialogs dialogs;
  QTimer::singleShot(0, [] {
    QWidget* form = QApplication::activeModalWidget();
    ASSERT_NE(form, nullptr);
    // The two fields here must give exactly two line edits, one each, in field order.
    const QList<QLineEdit*> entries = form->findChildren<QLineEdit*>();
    ASSERT_EQ(entries.size(), 2);
    for (QLineEdit* entry : entries) QTest::keyClicks(entry, QStringLiteral("1,5"));
    // Return in the last entry accepts the form, so AskForm returns the texts rather than nothing.
    QTest::keyClick(entries.back(), Qt::Key_Return);
  });
  const auto texts = dialogs.AskForm(nullptr, QStringLiteral("Edit sample"),
                                     {{QStringLiteral("Name"), QString()},
                                      {QStringLiteral("SD of X"), QString(), false, false, true}});
  ASSERT_TRUE(texts);
  // The same keys give "1,5" in the text field and "1.5" in the numeric one.
  EXPECT_EQ(*texts, QStringList({QStringLiteral("1,5"), QStringLiteral("1.5")}));
}

}  // namespace
