// The worksheet window: start-up with and without saved inputs, layout, typing, the notes memo,
// Clear Data and Exit.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <clocale>

#include "desktop/worksheet/worksheet_harness.h"

namespace {

using Kind = DialogEvent::Kind;

// Every test runs in the C locale, so C-library number formatting and parsing use a point whatever
// the machine's settings.
class WorksheetFormTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

// The limits' radio buttons in their order.
QList<QRadioButton*> LimitItems(const WorksheetHarness& harness) {
  // The order is the one findChildren returns. The tests take it as two-sided, lower, upper, which
  // ControlsHaveTheirNamesPlacesAndTexts checks by the items' texts.
  return harness.Find<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>();
}

TEST_F(WorksheetFormTest, StartsWithoutSavedInputs) {
  WorksheetHarness harness;
  harness.Show();
  EXPECT_EQ(harness.Worksheet().windowTitle().toStdString(), kWindowTitle);
  // Fields and labels are numbered from 1, so prompt k is kFieldPrompts[k - 1].
  for (int k = 1; k <= NumFields; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(harness.Field(k)->text().isEmpty());
    EXPECT_TRUE(harness.Field(k)->isVisible());
    EXPECT_TRUE(harness.Label(k)->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(harness.Label(k))->text().toStdString(), kFieldPrompts[k - 1]);
  }
  // With nothing restored the focus starts on field 1. After a restore it goes to field 7 instead.
  EXPECT_TRUE(harness.HasFocus(harness.Field(1)));
  EXPECT_TRUE(harness.Find<QPlainTextEdit>("memoComments")->toPlainText().isEmpty());
  EXPECT_TRUE(LimitItems(harness).value(0)->isChecked());
  EXPECT_EQ(harness.Find<QPushButton>("cmdCompute")->text(), QStringLiteral("&Compute"));
  const auto* description = harness.Find<QPlainTextEdit>("DescripFld");
  // The description keeps its scroll bar shown and starts at the top.
  EXPECT_EQ(description->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(description->verticalScrollBar()->value(), 0);
  // These widgets exist, since Find returns them, but none is visible at start.
  for (const char* hidden :
       {"grdData", "cmdHelp", "pnlHelp", "cmdReturn", "lblGridColumnsTitle", "lblItems"})
    EXPECT_FALSE(harness.Find<QWidget>(hidden)->isVisible()) << hidden;
  EXPECT_TRUE(harness.dialogs.Events().empty());
}

TEST_F(WorksheetFormTest, ControlsHaveTheirNamesPlacesAndTexts) {
  WorksheetHarness harness;
  const QWidget& form = harness.Worksheet();
  // Equal minimum and maximum sizes, with no maximize hint, make the window's size fixed.
  EXPECT_EQ(form.size(), QSize(792, 573));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  struct Row {
    const char* name;
    QRect geometry;
    const char* text;
  };
  const Row rows[] = {
      {"DescripFld", {12, 7, 768, 94}, nullptr},
      {"Panel3", {12, 106, 768, 33}, nullptr},
      {"memoComments", {112, 110, 666, 25}, nullptr},
      {"Panel1", {12, 143, 768, 346}, nullptr},
      {"RadioGroup1", {8, 32, 169, 137}, nullptr},
      {"txtInput1", {704, 32, 56, 24}, nullptr},
      {"txtInput5", {704, 192, 56, 24}, nullptr},
      {"txtinput8", {704, 312, 56, 24}, nullptr},
      {"Label1", {240, 36, 457, 16}, nullptr},
      {"Label4", {240, 156, 409, 16}, nullptr},
      {"Label8", {240, 316, 495, 16}, nullptr},
      {"pan1", {12, 500, 768, 49}, nullptr},
      {"cmdReturn", {400, 6, 161, 37}, "Close &Help"},
      {"cmdCompute", {28, 506, 165, 37}, "&Compute"},
      {"btnclearData", {220, 506, 161, 37}, "Clear &Data "},
      {"ExitBtn", {603, 506, 161, 37}, "E&xit"},
      {"cmdHelp", {16, 472, 177, 25}, "Help with &matrix..."},
      {"pnlHelp", {16, 556, 768, 350}, nullptr},
      {"memoHelp", {8, 24, 753, 145}, nullptr},
      {"Memo1", {8, 245, 385, 89}, nullptr},
      {"lblGridColumnsTitle", {240, 8, 241, 25}, "Column names"},
      {"Label9", {8, 216, 0, 0}, "Input 8 :"},
      {"Labelx", {8, 176, 0, 0}, "Title: This is a correlation matrix"},
      {"lblComments", {6, 8, 0, 0}, "User's Notes:"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* widget = form.findChild<QWidget*>(row.name);
    ASSERT_NE(widget, nullptr);
    // Rows given a zero size, the three labels at the end, are checked only for where they sit,
    // not for how big they are.
    if (row.geometry.width() > 0)
      EXPECT_EQ(widget->geometry(), row.geometry);
    else
      EXPECT_EQ(widget->pos(), row.geometry.topLeft());
    // A text is compared only for buttons and labels; on any other kind of widget, a row's text is
    // not checked.
    if (!row.text) continue;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), row.text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), row.text);
    }
  }
  EXPECT_EQ(harness.Find<QGroupBox>("RadioGroup1")->title(),
            QStringLiteral("Required 95% limits..."));
  QStringList items;
  for (const QRadioButton* item : LimitItems(harness)) items << item->text();
  // Each item carries its & marker, and the upper item keeps its trailing space.
  EXPECT_EQ(items, QStringList({"&two-sided", "one-sided &lower", "one-sided &upper "}));
  EXPECT_TRUE(harness.Find<QPushButton>("cmdCompute")->font().bold());
  EXPECT_TRUE(harness.Field(1)->font().bold());
}

// Field 1 holds the focus after Show, so the first Tab must reach field 2. Only the first radio
// button is a stop, then the memo and the buttons, before the focus wraps back to field 1.
TEST_F(WorksheetFormTest, TabVisitsFieldsRadioGroupNotesAndEveryButtonInOrder) {
  WorksheetHarness harness;
  harness.Show();
  std::vector<QWidget*> expected;
  for (int k = 2; k <= NumFields; ++k) expected.push_back(harness.Field(k));
  expected.push_back(LimitItems(harness).value(0));
  for (const char* name : {"memoComments", "cmdCompute", "btnclearData", "ExitBtn", "btnSamples",
                           "cmdCaseSeries", "cmdOtherAnalyses"})
    expected.push_back(harness.Find<QWidget>(name));
  expected.push_back(harness.Field(1));  // and round again
  for (QWidget* next : expected) {
    // Each Tab goes to whatever holds the focus at that moment, so one wrong stop shifts every
    // later expectation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
}

// The restored texts themselves are the model's
// (tests/core/desktop_models/worksheet_model_test.cpp); the window shows them and puts the focus on
// the case's first score.
TEST_F(WorksheetFormTest, RestoresTheSixSummaryStatisticsAndFocusesTheCasesScore) {
  struct Row {
    const char* content;
    std::array<const char*, 6> restored;
    const char* source;
  };
  // Only the first six values come back, and "14.50" returns as "14.5". An empty file gives six
  // zeros. Fields 7 and 8 stay empty even when the content holds them, as "110 90" does here.
  const Row rows[] = {
      {"100 15 98 14.50 2.31 40 110 90 ", {"100", "15", "98", "14.5", "2.31", "40"}, "one line"},
      {"", {"0", "0", "0", "0", "0", "0"}, "empty file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // Each harness starts with row.content as its saved inputs.
    WorksheetHarness harness(std::string(row.content));
    harness.Show();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(harness.Field(k)->text(), row.restored[k - 1]) << k;
    EXPECT_TRUE(harness.Field(7)->text().isEmpty());
    EXPECT_TRUE(harness.Field(8)->text().isEmpty());
    EXPECT_TRUE(harness.HasFocus(harness.Field(7)));
    EXPECT_TRUE(harness.dialogs.Events().empty());
  }
}

TEST_F(WorksheetFormTest, AnUnreadableSavedValueIsReportedAndStartUpGoesOn) {
  // "1,5" in third place is refused with "Invalid numeric input". The two values before it are
  // kept, and every later field stays empty, the valid ones after it included. Start-up still sets
  // the title and focuses field 7.
  WorksheetHarness harness(std::string("100 15 1,5 12 6.5 40 "));
  ASSERT_EQ(harness.dialogs.Texts(Kind::Error),
            std::vector<QString>{QStringLiteral("Invalid numeric input")});
  harness.Show();
  EXPECT_EQ(harness.Field(1)->text(), QStringLiteral("100"));
  EXPECT_EQ(harness.Field(2)->text(), QStringLiteral("15"));
  for (int k = 3; k <= NumFields; ++k) EXPECT_TRUE(harness.Field(k)->text().isEmpty()) << k;
  EXPECT_EQ(harness.Worksheet().windowTitle().toStdString(), kWindowTitle);
  EXPECT_TRUE(harness.HasFocus(harness.Field(7)));
}

TEST_F(WorksheetFormTest, AnUnreadableSavedFileIsReported) {
  // A folder where the file should be: it exists but cannot be read as a file.
  WorksheetHarness harness([](const QString& path) { QDir().mkdir(path); });
  EXPECT_EQ(harness.dialogs.Texts(Kind::Error),
            std::vector<QString>{QStringLiteral("I/O error 21")});
}

TEST_F(WorksheetFormTest, TypingRefusesNonNumericCharactersWithBeepAndWarning) {
  WorksheetHarness harness;
  harness.Show();
  QLineEdit* field = harness.Field(1);
  // The "a" is refused, with one beep and one warning; "12" stays.
  QTest::keyClicks(field, "12a");
  EXPECT_EQ(field->text(), QStringLiteral("12"));
  EXPECT_EQ(harness.dialogs.Count(Kind::Beep), 1);
  EXPECT_EQ(harness.dialogs.Texts(Kind::Warning),
            std::vector<QString>{QStringLiteral("INPUT ERROR\r\rEnter numeric data only.")});

  harness.dialogs.ClearEvents();
  // Space, plus and "e" are each refused, so three refused keys give three warnings.
  QTest::keyClicks(field, " +e");
  EXPECT_EQ(field->text(), QStringLiteral("12"));
  EXPECT_EQ(harness.dialogs.Count(Kind::Warning), 3);

  harness.dialogs.ClearEvents();
  // Minus signs and points are accepted wherever they are typed, even where they make no number.
  // Backspace removes only the last "-", leaving "12-.", with no dialog.
  QTest::keyClicks(field, "-.-");
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(field->text(), QStringLiteral("12-."));
  EXPECT_TRUE(harness.dialogs.Events().empty());
}

// As many keyboards and locales write it; no key typed after the comma is lost.
TEST_F(WorksheetFormTest, ATypedCommaIsTheDecimalPoint) {
  WorksheetHarness harness;
  harness.Show();
  QLineEdit* field = harness.Field(1);
  // Each comma becomes a point as it is typed, so "12,78" reads "12.78".
  QTest::keyClicks(field, "12,78");
  EXPECT_EQ(field->text(), QStringLiteral("12.78"));
  EXPECT_TRUE(harness.dialogs.Events().empty());
}

// Ctrl+K, and Alt+E of the button's caption as well.
TEST_F(WorksheetFormTest, CtrlKOrAltEFromANumericFieldOpensTheCaseSeriesWithoutAWarning) {
  // Each shortcut gets a fresh harness, so the first one's case-series window cannot satisfy the
  // second.
  for (const QKeyCombination key : {QKeyCombination(Qt::ControlModifier, Qt::Key_K),
                                    QKeyCombination(Qt::AltModifier, Qt::Key_E)}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    WorksheetHarness harness;
    harness.SetFields(kWorkedExample);
    harness.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.Worksheet()))
        << "shortcuts reach active windows";
    QLineEdit* field = harness.Field(3);
    field->setFocus();
    // With the cursor at 0, any key that typed or deleted would change "90".
    field->setCursorPosition(0);
    QTest::keyClick(field, key.key(), key.keyboardModifiers());
    EXPECT_EQ(field->text(), QStringLiteral("90")) << "nothing deleted";
    EXPECT_TRUE(harness.dialogs.Events().empty());
    // A button's shortcut clicks it as if pressed, after a short show of the press.
    QWidget* series = nullptr;
    // The window is polled up to 100 times, 10 ms apart (about a second), because the button's
    // click follows a short animated press.
    for (int k = 0; k < 100 && !series; ++k) {
      QTest::qWait(10);
      series = harness.Worksheet().findChild<QWidget*>(QStringLiteral("CaseSeriesWindow"));
    }
    ASSERT_NE(series, nullptr);
    EXPECT_TRUE(series->isVisible());
    EXPECT_EQ(series->windowTitle(), QStringLiteral("Case series: typed statistics"));
    // Its caption marks "e", which is why Alt+E opens it.
    EXPECT_EQ(harness.Find<QPushButton>("cmdCaseSeries")->text(),
              QStringLiteral("Case s&eries..."));
  }
}

TEST_F(WorksheetFormTest, EditingKeysWorkAsInAnyTextFieldWithoutAWarning) {
  struct Row {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* after;  // the field's text, which starts as "12.5" with the cursor at its end
    const char* source;
  };
  const Row rows[] = {
      {Qt::Key_A, Qt::ControlModifier, "12.5", "Ctrl+A selects all"},
      {Qt::Key_C, Qt::ControlModifier, "12.5", "Ctrl+C copies"},
      {Qt::Key_X, Qt::ControlModifier, "", "Ctrl+X cuts the selection"},
      {Qt::Key_Z, Qt::ControlModifier, "", "Ctrl+Z undoes the typing"},
      {Qt::Key_Escape, Qt::NoModifier, "12.5", "Escape"},
      {Qt::Key_Left, Qt::NoModifier, "12.5", "arrow"},
      {Qt::Key_Home, Qt::NoModifier, "12.5", "Home"},
      {Qt::Key_End, Qt::ShiftModifier, "12.5", "Shift+End"},
      {Qt::Key_Delete, Qt::NoModifier, "12.5", "Delete at the end"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    WorksheetHarness harness;
    harness.Show();
    QLineEdit* field = harness.Field(1);
    QTest::keyClicks(field, "12.5");
    // Only Ctrl+X needs a selection. In every other row the cursor stays at the end of "12.5" from
    // the typing.
    if (row.key == Qt::Key_X) field->selectAll();
    QTest::keyClick(field, row.key, row.modifiers);
    EXPECT_EQ(field->text(), QString::fromLatin1(row.after));
    EXPECT_TRUE(harness.dialogs.Events().empty()) << "no beep, no warning";
  }
  // Undo then redo of "12" must restore it. Ctrl+B edits nothing yet still draws the numeric-only
  // warning.
  WorksheetHarness harness;
  harness.Show();
  QLineEdit* field = harness.Field(1);
  QTest::keyClicks(field, "12");
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(field->text(), QStringLiteral("12")) << "Ctrl+Shift+Z redoes";
  QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(harness.dialogs.Texts(Kind::Warning),
            std::vector<QString>{QStringLiteral("INPUT ERROR\r\rEnter numeric data only.")})
      << "a control key that edits nothing is still refused";
}

TEST_F(WorksheetFormTest, APasteIsCheckedAsTypingWouldBe) {
  struct Row {
    const char* clipboard;
    const char* before;  // the field's text, selected whole when it starts with "*"
    const char* after;
    const char* warning;  // nullptr when the paste goes in
  };
  const char* const numericOnly = "INPUT ERROR\r\rEnter numeric data only.";
  const char* const tooLong = "Maximum length of input is 12 characters.";
  // Surrounding whitespace and a line break are trimmed, and a comma becomes a point. A space or
  // tab inside the text refuses the whole paste. Twelve characters fit, thirteen do not. A paste
  // whose result would be too long is refused whole: "4567890123" plus "123" makes 10 + 3 = 13, so
  // the field keeps its ten characters.
  const Row rows[] = {
      {"98.5", "", "98.5", nullptr},
      {"-1.25\n", "", "-1.25", nullptr},  // a copied line's break is not pasted
      {"100 ", "", "100", nullptr},       // as copied from a PDF's table
      {" 12,78\t", "", "12.78", nullptr},
      {"40", "1", "140", nullptr},
      {"777", "*12", "777", nullptr},  // replaces the selection
      {"12a", "5", "5", numericOnly},
      {"1 000", "", "", numericOnly},
      {"1\t2", "", "", numericOnly},
      {"123456789012", "", "123456789012", nullptr},
      {"1234567890123", "", "", tooLong},
      {"123", "4567890123", "4567890123", tooLong},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.clipboard);
    WorksheetHarness harness;
    harness.Show();
    QLineEdit* field = harness.Field(2);
    field->setFocus();
    const QString before = QString::fromLatin1(row.before);
    // A leading "*" is dropped and the rest selected, so the paste replaces it. Otherwise the
    // cursor goes to the end and the paste appends, giving "1" + "40" = "140".
    field->setText(before.startsWith(QChar('*')) ? before.mid(1) : before);
    if (before.startsWith(QChar('*')))
      field->selectAll();
    else
      field->end(false);
    // The clipboard text is placed through the harness's dialogs object.
    harness.dialogs.SetClipboardText(QString::fromLatin1(row.clipboard));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QString::fromLatin1(row.after));
    if (row.warning) {
      EXPECT_EQ(harness.dialogs.Texts(Kind::Warning),
                std::vector<QString>{QString::fromLatin1(row.warning)});
      EXPECT_EQ(harness.dialogs.Count(Kind::Beep), 1);
    } else {
      EXPECT_TRUE(harness.dialogs.Events().empty());
    }
  }
}

TEST_F(WorksheetFormTest, EnterComputesFromAnyFieldAndPressesAFocusedButton) {
  // Return computes from the first field and from the last field alike.
  for (int k : {1, 8}) {
    SCOPED_TRACE(k);
    WorksheetHarness harness;
    harness.Show();
    harness.SetFields(kWorkedExample);
    QTest::keyClick(harness.Field(k), Qt::Key_Return);
    EXPECT_TRUE(harness.Viewer().isVisible()) << "computed";
    EXPECT_TRUE(harness.ViewerHoldsText());
  }
  WorksheetHarness harness(std::string("100 15 98 14.5 2.31 40 "));
  harness.Show();
  harness.dialogs.AnswerNextConfirm(false);
  // Return on the focused Exit button presses that button, which asks the exit question (answered
  // No here), instead of computing.
  QTest::keyClick(harness.Find<QPushButton>("ExitBtn"), Qt::Key_Return);
  EXPECT_EQ(harness.dialogs.Texts(Kind::Confirm),
            std::vector<QString>{QStringLiteral("Exit from program?")});
  EXPECT_FALSE(harness.Viewer().isVisible()) << "Enter on Exit does not compute";
}

TEST_F(WorksheetFormTest, EveryButtonHasItsOwnAltLetter) {
  WorksheetHarness harness;
  QSet<QChar> letters;
  for (const QAbstractButton* button : harness.Worksheet().findChildren<QAbstractButton*>()) {
    // Buttons without text, such as the grid's corner, have no letter to check.
    if (button->text().isEmpty()) continue;  // the grid's corner
    SCOPED_TRACE(button->text().toStdString());
    const qsizetype marker = button->text().indexOf(QChar('&'));
    ASSERT_GE(marker, 0);
    // The letter after the first "&" is lowered, so "&C" and "&c" count as one letter.
    const QChar letter = button->text().at(marker + 1).toLower();
    EXPECT_FALSE(letters.contains(letter)) << "shared with another button";
    letters.insert(letter);
  }
}

// Alt with the viewer's letter for Return to Worksheet, pressed once more out of habit, must not
// change the limits on the worksheet it returns to.
TEST_F(WorksheetFormTest, NoAltLetterOfTheViewersButtonsChoosesALimit) {
  WorksheetHarness harness;
  const auto letters = [](const QWidget& window) {
    QSet<QChar> found;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      const qsizetype marker = button->text().indexOf(QChar('&'));
      if (marker >= 0) found.insert(button->text().at(marker + 1).toLower());
    }
    return found;
  };
  // The limits group has three distinct letters, t, l and u, and none of the viewer's buttons may
  // use them.
  const QSet<QChar> limits = letters(*harness.Find<QGroupBox>("RadioGroup1"));
  EXPECT_EQ(limits.size(), 3);
  EXPECT_FALSE(letters(harness.Viewer()).intersects(limits));
}

// Results... brings the reports back after Return to Worksheet, with no new Compute.
TEST_F(WorksheetFormTest, ResultsShowsTheViewerOnceItHoldsReports) {
  WorksheetHarness harness;
  harness.Show();
  auto* results = harness.Find<QPushButton>("cmdResults");
  EXPECT_EQ(results->text(), QStringLiteral("&Results..."));
  // Results stays disabled until a report exists. After Return to Worksheet it is enabled and
  // shows the viewer again, with the same lines and no new report.
  EXPECT_FALSE(results->isEnabled()) << "nothing to read yet";
  harness.SetFields(kWorkedExample);
  harness.PressCompute();
  const QStringList report = harness.ReportLines();
  harness.ReturnToWorksheet();
  EXPECT_FALSE(harness.Viewer().isVisible());
  EXPECT_TRUE(results->isEnabled());
  harness.Click("cmdResults");
  EXPECT_TRUE(harness.Viewer().isVisible());
  EXPECT_FALSE(harness.Worksheet().isVisible());
  EXPECT_EQ(harness.ReportLines(), report) << "no report added";
}

TEST_F(WorksheetFormTest, F1OpensTheManual) {
  WorksheetHarness harness;
  harness.Show();
  // F1 goes through the active window, so the test waits for that first. Only one OpenDocument
  // request must follow, ending in manual.html.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.Worksheet()));
  QTest::keyClick(harness.Field(1), Qt::Key_F1);
  const auto opened = harness.dialogs.Texts(Kind::OpenDocument);
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_TRUE(opened[0].endsWith(QStringLiteral("manual.html"))) << opened[0].toStdString();
}

TEST_F(WorksheetFormTest, TheDescriptionNamesThisProgramItsAnalysesAndItsVersion) {
  WorksheetHarness harness;
  const QString description = harness.Find<QPlainTextEdit>("DescripFld")->toPlainText();
  // It claims nothing about papers or earlier programs, which the manual's methods cover.
  for (const char* residue : {".exe", "2013", "companion", "paper", "earlier"})
    EXPECT_FALSE(description.contains(QString::fromLatin1(residue))) << residue;
  // Names of what the program offers, which the description must contain.
  for (const char* offered :
       {"Other analyses...", "Case series...", "Samples...", "quenlock-cli", "web page"})
    EXPECT_TRUE(description.contains(QString::fromLatin1(offered))) << offered;
  EXPECT_TRUE(description.contains(QStringLiteral("(This is version "))) << "version";
  EXPECT_TRUE(description.endsWith(QStringLiteral("Press F1 for the manual.)")));
}

// n of a hundred million, and a mean such as -1234.5678, fit.
TEST_F(WorksheetFormTest, AThirteenthCharacterIsCutOnReleaseWithTheTextSelected) {
  WorksheetHarness harness;
  harness.Show();
  QLineEdit* field = harness.Field(2);
  field->setFocus();
  // Twelve characters go in without any dialog.
  QTest::keyClicks(field, "123456789012");
  EXPECT_EQ(field->text(), QStringLiteral("123456789012"));
  EXPECT_TRUE(harness.dialogs.Events().empty());
  field->setCursorPosition(2);
  // A "9" typed at position 2 makes 13 characters, "1293456789012". The field keeps the first 12,
  // "129345678901", selects them all, beeps once and warns once.
  QTest::keyClick(field, Qt::Key_9);
  EXPECT_EQ(field->text(), QStringLiteral("129345678901"));
  EXPECT_EQ(field->selectedText(), field->text());
  EXPECT_EQ(harness.dialogs.Count(Kind::Beep), 1);
  EXPECT_EQ(harness.dialogs.Texts(Kind::Warning),
            std::vector<QString>{QStringLiteral("Maximum length of input is 12 characters.")});
}

TEST_F(WorksheetFormTest, ALongRestoredTextIsCutByTheFirstKeyReleasedInIt) {
  WorksheetHarness harness(std::string(".00000000000123457 "));
  harness.Show();
  // The restored value is shown with a leading zero, 19 characters, and stays uncut until a key is
  // released in the field.
  EXPECT_EQ(harness.Field(1)->text(), QStringLiteral("0.00000000000123457"));
  QTest::keyRelease(harness.Field(1), Qt::Key_Tab);
  // Releasing Tab cuts it to its first 12 characters, "0.0000000000", with one warning.
  EXPECT_EQ(harness.Field(1)->text(), QStringLiteral("0.0000000000"));
  EXPECT_EQ(harness.dialogs.Count(Kind::Warning), 1);
}

TEST_F(WorksheetFormTest, AFieldSelectsItsWholeTextOnFocus) {
  WorksheetHarness harness;
  harness.Show();
  harness.Field(3)->setText(QStringLiteral("42.5"));
  harness.Field(3)->setFocus();
  // The focus event must be handled before the selection can be checked.
  QApplication::processEvents();
  EXPECT_EQ(harness.Field(3)->selectedText(), QStringLiteral("42.5"));
}

TEST_F(WorksheetFormTest, NotesMemoGrowsWhileEditedAndKeepsToItsLimit) {
  WorksheetHarness harness;
  harness.Show();
  QPlainTextEdit* memo = harness.Find<QPlainTextEdit>("memoComments");
  memo->setFocus();
  QTest::keyClicks(memo, "first");
  // One line keeps the memo 25 high. Return makes a second line and grows it to 70.
  EXPECT_EQ(memo->height(), 25);
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_EQ(memo->height(), 70);
  harness.Field(1)->setFocus();
  QApplication::processEvents();
  // Leaving shrinks it back to 25. Entering again regrows it, because it still holds two lines.
  EXPECT_EQ(memo->height(), 25);
  memo->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(memo->height(), 70) << "a memo of two lines grows again on entry";

  memo->clear();
  // The memo holds at most 250 characters. After 249 "x", only the "y" of "yz" fits.
  memo->setPlainText(QString(249, QChar('x')));
  memo->moveCursor(QTextCursor::End);
  QTest::keyClicks(memo, "yz");
  EXPECT_EQ(memo->toPlainText(), QString(249, QChar('x')) + QChar('y'));
  memo->insertPlainText(QStringLiteral("pasted"));
  // Text inserted by code is cut to the same limit.
  EXPECT_EQ(memo->toPlainText().size(), 250);
}

TEST_F(WorksheetFormTest, ClearDataAsksWithNoAsDefaultThenEmptiesFieldsNotesAndFile) {
  WorksheetHarness harness(std::string("100 15 98 14.5 2.31 40 "));
  harness.Show();
  harness.Find<QPlainTextEdit>("memoComments")->setPlainText(QStringLiteral("a note"));
  LimitItems(harness).value(2)->click();
  harness.Field(7)->setText(QStringLiteral("110"));
  harness.dialogs.AnswerNextConfirm(false);
  // Answering No leaves the fields, notes and saved file as they were.
  harness.Click("btnclearData");
  EXPECT_EQ(harness.Field(7)->text(), QStringLiteral("110")) << "No keeps everything";
  EXPECT_EQ(harness.SavedContent(), "100 15 98 14.5 2.31 40 ");
  harness.dialogs.AnswerNextConfirm(true);
  // The first Yes press empties fields, notes and file and puts the focus on field 1. The second
  // press meets an empty worksheet and clears it again without asking.
  for (int press = 0; press < 2; ++press) {
    harness.Click("btnclearData");
    for (int k = 1; k <= NumFields; ++k) EXPECT_TRUE(harness.Field(k)->text().isEmpty()) << k;
    EXPECT_TRUE(harness.Find<QPlainTextEdit>("memoComments")->toPlainText().isEmpty());
    EXPECT_FALSE(harness.SavedContent());
    EXPECT_TRUE(harness.HasFocus(harness.Field(1)));
  }
  // The chosen limits item is not reset.
  EXPECT_TRUE(LimitItems(harness).value(2)->isChecked());
  // The two questions are the No answer and the first Yes.
  EXPECT_EQ(harness.dialogs.Count(DialogEvent::Kind::ConfirmDiscard), 2)
      << "an empty worksheet is cleared without asking";
  EXPECT_EQ(harness.dialogs.Texts(DialogEvent::Kind::ConfirmDiscard).front(),
            QStringLiteral("Clear every field and the notes? The saved inputs are deleted too.\r"
                           "The sample library is not touched."));
}

TEST_F(WorksheetFormTest, ExitAsksAndQuitsOnlyOnYes) {
  WorksheetHarness harness(std::string("100 15 98 14.5 2.31 40 "));
  harness.Show();
  harness.dialogs.AnswerNextConfirm(false);
  harness.Click("ExitBtn");
  // No leaves quitRequests at 0 and the worksheet shown. Yes counts one request.
  EXPECT_EQ(harness.quitRequests, 0);
  EXPECT_TRUE(harness.Worksheet().isVisible());
  harness.dialogs.AnswerNextConfirm(true);
  harness.Click("ExitBtn");
  EXPECT_EQ(harness.quitRequests, 1);
  EXPECT_EQ(harness.dialogs.Texts(Kind::Confirm),
            (std::vector<QString>{QStringLiteral("Exit from program?"),
                                  QStringLiteral("Exit from program?")}));
  // Exiting does not touch the saved inputs.
  EXPECT_EQ(harness.SavedContent(), "100 15 98 14.5 2.31 40 ");
}

TEST_F(WorksheetFormTest, ExitWarnsOfReportsNeverSavedOrPrinted) {
  WorksheetHarness harness;
  harness.Show();
  harness.SetFields(kWorkedExample);
  harness.PressCompute();
  // The worksheet is shown again directly, without Return to Worksheet, and the unsaved report
  // still counts.
  harness.Worksheet().show();
  harness.dialogs.AnswerNextConfirm(false);
  harness.Click("ExitBtn");
  EXPECT_EQ(harness.quitRequests, 0);
  // With unsaved reports, the question comes as a ConfirmDiscard that names the risk, instead of
  // the plain Confirm.
  EXPECT_EQ(harness.dialogs.Texts(DialogEvent::Kind::ConfirmDiscard),
            std::vector<QString>{QStringLiteral(
                "Exit from program?\r\rThe reports in the results viewer have not been saved or "
                "printed; they are lost on exit.")});
}

// The other windows add to the same reports: one of theirs after a save is as much at risk.
TEST_F(WorksheetFormTest, ExitWarnsOfAReportFromOtherAnalysesAfterASave) {
  WorksheetHarness harness;
  harness.Show();
  harness.SetFields(kWorkedExample);
  harness.PressCompute();
  // This report is saved through the viewer first, so only the later report from Other analyses is
  // unsaved.
  harness.dialogs.AnswerNextSaveFile(harness.folder.filePath(QStringLiteral("saved.txt")));
  harness.Viewer().findChild<QPushButton*>(QStringLiteral("cmdSaveOutput"))->click();
  harness.ReturnToWorksheet();
  harness.Click("cmdOtherAnalyses");
  auto* others = harness.Worksheet().findChild<QWidget*>(QStringLiteral("OtherAnalysesWindow"));
  ASSERT_NE(others, nullptr);
  // The keys are the object names of that window's line edits.
  const char* entries[][2] = {{"mean", "12.78"}, {"sd", "3.45"}, {"n", "16"}, {"case", "4"}};
  for (const auto& [key, text] : entries)
    QTest::keyClicks(others->findChild<QLineEdit*>(QString::fromLatin1(key)), text);
  others->findChild<QPushButton*>(QStringLiteral("cmdCompute"))->click();
  // Earlier events are cleared, so the counts cover only the exit.
  harness.dialogs.ClearEvents();
  harness.dialogs.AnswerNextConfirm(false);
  harness.Click("ExitBtn");
  EXPECT_EQ(harness.quitRequests, 0);
  EXPECT_EQ(harness.dialogs.Count(Kind::ConfirmDiscard), 1);
  // The exit asks the discard question once, and never the plain one.
  EXPECT_EQ(harness.dialogs.Count(Kind::Confirm), 0);
}

TEST_F(WorksheetFormTest, TheCloseBoxClosesWithoutAsking) {
  WorksheetHarness harness;
  harness.Show();
  // close() returns true and hides the worksheet without any dialog.
  EXPECT_TRUE(harness.Worksheet().close());
  EXPECT_FALSE(harness.Worksheet().isVisible());
  EXPECT_TRUE(harness.dialogs.Events().empty());
}

}  // namespace
