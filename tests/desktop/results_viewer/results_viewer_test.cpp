/*
 * Exercises the results viewer form offscreen. It covers the form's fixed layout and how it
 * stretches, keyboard focus and menus, and the help and citation boxes. It also covers the memo
 * that mirrors the shared ReportLog: reports appended to the log must appear behind a separator,
 * and edits made in the memo must flow back into the log. Save, clear, print, return and exit are
 * driven through ScriptedDialogs, whose queued answers are the user's replies and whose recorded
 * events show which boxes appeared and with what text.
 */
#include "results_viewer/results_viewer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <functional>

#include "analysis/case_pipeline.h"
#include "analysis/report.h"
#include "cases/case_source.h"
#include "desktop_models/analysis_options.h"
#include "desktop_models/report_log.h"
#include "other_analyses/single_case_run.h"
#include "support/pdf_pages.h"
#include "support/scripted_dialogs.h"

namespace {

using Kind = DialogEvent::Kind;

// Every test builds its own form over a fresh log and options. form_ is declared last, so it is
// constructed after, and destroyed before, the dialogs, log and options it is given.
class ResultsViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  template <typename T>
  T* Find(const char* name) {
    // Records a missing child as a failure naming it, but still returns.
    T* child = form_.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
  QPlainTextEdit* Memo() { return Find<QPlainTextEdit>("memoResults"); }
  // The user's own text in place of the memo's, as pasted over a selection of all.
  void TypeText(const QString& text) {
    // Replacing a select-all leaves only the given text, as a paste over everything would.
    Memo()->selectAll();
    Memo()->insertPlainText(text);
  }
  QString TempPath(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

  static QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A missing file reads as "<missing>", which no expected content equals, so an absent file
    // fails rather than matching an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  ReportLog log_;
  AnalysisOptions options_;
  TfrmTemplateResults form_{dialogs_, log_, options_};
};

TEST_F(ResultsViewerTest, StartsEmptyWithItsCaptionAndLayout) {
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("Output"));
  EXPECT_TRUE(Memo()->toPlainText().isEmpty());
  // The form has neither a close button nor minimise and maximise buttons; leaving goes through
  // its own buttons.
  EXPECT_FALSE(form_.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(form_.windowFlags() & Qt::WindowMinMaxButtonsHint);
  const QSize beforeShowing = form_.size();
  form_.show();
  // Showing only places the form and must not resize it.
  EXPECT_EQ(form_.size(), beforeShowing) << "centred with the size it is shown in";
  const QRect client = form_.centralWidget()->geometry();
  // The client area is 792 by 554. The form's height adds the menu bar above and the status bar
  // below, so the client's bottom + 1 plus the status bar's height is the whole height.
  EXPECT_EQ(client.size(), QSize(792, 554));
  EXPECT_EQ(form_.size(), QSize(client.width(), client.bottom() + 1 + form_.statusBar()->height()))
      << "menu bar, client and status bar";

  struct Row {
    const char* name;
    QRect geometry;
    const char* caption;
  };
  // Each geometry is in its parent's coordinates; the memo's (8, 8), for instance, is within
  // Panel1.
  const std::vector<Row> rows = {
      {"Panel1", {12, 2, 765, 468}, nullptr},
      {"memoResults", {8, 8, 749, 452}, nullptr},
      {"Panel2", {12, 482, 765, 49}, nullptr},
      {"cmdSaveOutput", {28, 488, 161, 37}, "&Save Output"},
      {"cmdClearResults", {220, 488, 161, 37}, "&Clear Results"},
      {"cmdReturn", {411, 488, 161, 37}, "Return to &Worksheet"},
      {"cmdExit", {603, 488, 161, 37}, "E&xit"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget* widget = Find<QWidget>(row.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), row.geometry);
    if (row.caption) {
      auto* button = qobject_cast<QPushButton*>(widget);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
      EXPECT_TRUE(button->font().bold());
      EXPECT_EQ(button->font().pixelSize(), 13);
    }
  }
  EXPECT_EQ(Memo()->font().pixelSize(), 12);
  EXPECT_EQ(Memo()->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  EXPECT_EQ(Find<QAction>("mnuPrint")->text(), QStringLiteral("Print &All"));
  EXPECT_EQ(Find<QAction>("mnuPrintSelection")->text(), QStringLiteral("Print &Selection"));
}

TEST_F(ResultsViewerTest, ResizingGivesTheMemoTheRoomAndKeepsTheButtonsAlongTheBottom) {
  form_.show();
  const QSize growth(208, 100);
  // Growing by 208 by 100 makes the client 1000 by 654. The panels and the memo widen by 208,
  // Panel1 and the memo also grow 100 taller, and Panel2 and the buttons move down by 100.
  form_.resize(form_.size() + growth);
  QApplication::processEvents();
  EXPECT_EQ(form_.centralWidget()->size(), QSize(1000, 654));
  EXPECT_EQ(Find<QWidget>("Panel1")->geometry(), QRect(12, 2, 973, 568));
  EXPECT_EQ(Memo()->geometry(), QRect(8, 8, 957, 552));
  EXPECT_EQ(Find<QWidget>("Panel2")->geometry(), QRect(12, 582, 973, 49));
  // Each button's centre stays at its fraction of the width (to a pixel).
  const std::vector<std::pair<const char*, double>> defaultCentres = {{"cmdSaveOutput", 108.5},
                                                                      {"cmdClearResults", 300.5},
                                                                      {"cmdReturn", 491.5},
                                                                      {"cmdExit", 683.5}};
  for (const auto& [name, centre] : defaultCentres) {
    SCOPED_TRACE(name);
    const QRect button = Find<QWidget>(name)->geometry();
    // Button centres scale with the width: Save Output's 108.5 at 792 becomes 108.5 * 1000 / 792 ≈
    // 137.0 at 1000.
    EXPECT_NEAR(button.x() + button.width() / 2.0, centre * 1000 / 792, 1.0);
    EXPECT_EQ(button.y(), 588);
    EXPECT_EQ(button.size(), QSize(161, 37));
  }

  // The form is asked for 1 by 1; at the size it takes, Exit must still fit and Return must still
  // lie left of it.
  form_.resize(1, 1);
  QApplication::processEvents();
  const QRect exit = Find<QWidget>("cmdExit")->geometry();
  EXPECT_LE(exit.right(), form_.centralWidget()->width()) << "the smallest size still shows Exit";
  EXPECT_LT(Find<QWidget>("cmdReturn")->geometry().right(), exit.left());
}

// Every analysis's report lines, a batch's heading among them, fit the memo at the default size:
// none is wrapped in the middle.
TEST_F(ResultsViewerTest, TheLongestReportLinesFitTheMemoAtTheDefaultSize) {
  std::vector<std::string> lines;
  // Covers every limits choice, and for each one the batch analysis plus every single-case
  // analysis with both tails, so every report wording is measured.
  for (const LimitsChoice limits :
       {LimitsChoice::TwoSided, LimitsChoice::OneSidedLower, LimitsChoice::OneSidedUpper}) {
    CaseRequest worksheet;
    worksheet.texts = {"100", "15", "90", "12", "6.5", "40", "110", "80"};
    worksheet.limits = limits;
    worksheet.report.emplace();
    const auto report = RunCase(worksheet, {}).report.lines;
    lines.insert(lines.end(), report.begin(), report.end());
    for (const SingleCaseAnalysis analysis : kSingleCaseAnalyses) {
      for (const Tail tail : {Tail::Lower, Tail::Upper}) {
        SingleCaseRequest single;
        single.analysis = analysis;
        single.texts = {"100", "15", "100", "15", "90", "12", "0.6", "40", "70", "110", "80"};
        single.limits = limits;
        single.tail = tail;
        single.report.emplace();
        const auto outcome = RunSingleCase(single, {});
        ASSERT_FALSE(outcome.report.empty()) << AnalysisName(analysis);
        lines.insert(lines.end(), outcome.report.begin(), outcome.report.end());
      }
    }
  }
  // Adds a batch heading with a long case name and line label.
  lines.push_back(CaseHeading("C0123456789", "line 1000"));

  form_.show();
  const QFontMetricsF metrics(Memo()->font());
  // The room for text is the memo's viewport width less the document margin on both sides.
  const qreal room = Memo()->viewport()->width() - 2 * Memo()->document()->documentMargin();
  const auto widest =
      std::max_element(lines.begin(), lines.end(), [&](const auto& a, const auto& b) {
        return metrics.horizontalAdvance(QString::fromStdString(a)) <
               metrics.horizontalAdvance(QString::fromStdString(b));
      });
  EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(*widest)), room) << *widest;
}

TEST_F(ResultsViewerTest, ShowingFocusesReturnAndTabsThroughTheButtons) {
  form_.show();
  QApplication::setActiveWindow(&form_);
  QApplication::processEvents();
  // Return has the focus as soon as the form is shown.
  EXPECT_TRUE(Find<QPushButton>("cmdReturn")->hasFocus());

  // Tab from Return goes to Exit, then the memo, then round the buttons back to Return.
  const std::vector<const char*> order = {"cmdExit", "memoResults", "cmdSaveOutput",
                                          "cmdClearResults", "cmdReturn"};
  for (const char* name : order) {
    SCOPED_TRACE(name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(name));
  }
}

TEST_F(ResultsViewerTest, TheMenusOpenFromTheKeyboard) {
  form_.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  // F10 activates the menu bar on its first menu.
  QTest::keyClick(&form_, Qt::Key_F10);
  ASSERT_NE(form_.menuBar()->activeAction(), nullptr) << "F10";
  EXPECT_EQ(form_.menuBar()->activeAction()->text(), QStringLiteral("&Printer options..."));
  // Two Escapes leave the menu bar before Alt+H is tried on the form.
  QTest::keyClick(form_.menuBar(), Qt::Key_Escape);
  QTest::keyClick(form_.menuBar(), Qt::Key_Escape);

  QTest::keyClick(&form_, Qt::Key_H, Qt::AltModifier);
  // Alt+H must open the Help menu as the active popup.
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "Alt+H";
  EXPECT_EQ(popup, Find<QMenu>("mnuHelp"));
  popup->close();
}

TEST_F(ResultsViewerTest, HelpOpensTheManualAndTheAboutBoxNamesVersionLicenceAndLibraries) {
  Trigger("mnuManual");
  ASSERT_EQ(dialogs_.Count(Kind::OpenDocument), 1);
  // The manual is opened as a document through the dialogs rather than shown in a box; its path
  // ends in manual.html.
  EXPECT_TRUE(dialogs_.Texts(Kind::OpenDocument)[0].endsWith(QStringLiteral("/manual.html")));
  EXPECT_EQ(Find<QAction>("mnuManual")->shortcut(), QKeySequence(Qt::Key_F1));
  Trigger("mnuAbout");
  ASSERT_EQ(dialogs_.Count(Kind::About), 1);
  const QString about = dialogs_.Texts(Kind::About)[0];
  for (const char* part : {"Quenlock 1.", "GPL-3.0-or-later", "Qt 6", "SQLite", "nlohmann-json",
                           "How to cite:</b> The Quenlock developers (2026). Quenlock (Version 1."})
    EXPECT_TRUE(about.contains(QString::fromLatin1(part))) << part;
}

// The reference, as a report or paper would cite the program, shown and put on the clipboard;
// CITATION.cff says the same.
TEST_F(ResultsViewerTest, HowToCiteGivesTheReferenceWithVersionYearAndLicence) {
  EXPECT_EQ(Find<QAction>("mnuCite")->text(), QStringLiteral("How to &Cite"));
  Trigger("mnuCite");
  ASSERT_EQ(dialogs_.Count(Kind::About), 1);
  const QString box = dialogs_.Texts(Kind::About)[0];
  for (const char* part :
       {"<p>The Quenlock developers (2026). Quenlock (Version 1.", ") [Computer software]. ",
        "(GPL-3.0-or-later).</p>", "<p>The reference is on the clipboard, ready to paste.</p>"})
    EXPECT_TRUE(box.contains(QString::fromLatin1(part))) << part << "\n" << box.toStdString();
  // The clipboard receives the reference exactly once, and the box shows that same text as a
  // paragraph.
  ASSERT_EQ(dialogs_.Count(Kind::Clipboard), 1);
  const QString copied = dialogs_.Texts(Kind::Clipboard)[0];
  EXPECT_TRUE(copied.startsWith(QStringLiteral("The Quenlock developers (2026). Quenlock")));
  EXPECT_TRUE(box.contains(QStringLiteral("<p>") + copied + QStringLiteral("</p>")))
      << "the reference the box shows";
}

TEST_F(ResultsViewerTest, SelectionStaysVisibleWithoutFocus) {
  const QPalette palette = Memo()->palette();
  // The inactive colours equal the active ones, so a selection keeps its highlight when focus goes
  // to another window.
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    SCOPED_TRACE(role);
    EXPECT_EQ(palette.color(QPalette::Inactive, role), palette.color(QPalette::Active, role));
  }
}

TEST_F(ResultsViewerTest, AReportGoesAfterWhatIsThereBehindTheSeparatorLine) {
  // 36 dashes mark where one report ends and the next begins.
  const QString separator(36, QChar('-'));
  struct Row {
    const char* present;
    std::vector<std::string> added;
    QString expected;
    const char* source;
  };
  // For example, present "a" with added {"b"} gives "a", a break, the separator, a break and "b".
  // A final empty line already in the memo is kept, so the separator goes after it.
  const std::vector<Row> rows = {
      {"", {"a", "b"}, "a\nb", "the first report starts on the first line"},
      {"a", {"b"}, "a\n" + separator + "\nb", "a later report goes on the next line"},
      {"a\n", {"b"}, "a\n\n" + separator + "\nb", "a last empty line stays before it"},
      {"a", {""}, "a\n" + separator + "\n", "an empty line is a line"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    TypeText(QString::fromUtf8(row.present));
    // Each row appends to whatever TypeText left in the memo; the log's text must match the memo
    // after the append.
    log_.AppendReport(row.added, ReportedCase{});
    EXPECT_EQ(Memo()->toPlainText(), row.expected);
    EXPECT_EQ(QString::fromStdString(log_.Text()), row.expected);
  }
}

// Whatever the user does to the text, the log holds what the memo shows.
TEST_F(ResultsViewerTest, TheLogFollowsEveryEditOfTheMemo) {
  // Two reports give the memo a separator and blank lines to edit across.
  log_.AppendReport({"", "first report", ""}, ReportedCase{});
  log_.AppendReport({"", "second report", ""}, ReportedCase{});
  const auto expectLogIsMemo = [this](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(QString::fromStdString(log_.Text()), Memo()->toPlainText());
  };
  Memo()->setFocus();
  Memo()->moveCursor(QTextCursor::Start);
  QTest::keyClicks(Memo(), "typed ");
  expectLogIsMemo("typed at the start");
  QTest::keyClick(Memo(), Qt::Key_Return);
  expectLogIsMemo("a line break");
  Memo()->moveCursor(QTextCursor::End);
  // Two Ups from the end select the last lines, so Delete removes a selection that spans line
  // breaks.
  Memo()->moveCursor(QTextCursor::Up, QTextCursor::KeepAnchor);
  Memo()->moveCursor(QTextCursor::Up, QTextCursor::KeepAnchor);
  QTest::keyClick(Memo(), Qt::Key_Delete);
  expectLogIsMemo("a selection deleted");
  // Characters of two and four UTF-8 bytes check that the log keeps non-ASCII text, including
  // characters that take two UTF-16 units.
  Memo()->insertPlainText(QString::fromUtf8("pasted \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80\nend"));
  expectLogIsMemo("a paste beyond ASCII");
  QTest::keyClick(Memo(), Qt::Key_Z, Qt::ControlModifier);
  expectLogIsMemo("undone");
  Memo()->selectAll();
  QTest::keyClick(Memo(), Qt::Key_Backspace);
  expectLogIsMemo("all deleted");
  // Once the memo is empty, the log reports no text.
  EXPECT_FALSE(log_.HasText());
}

TEST_F(ResultsViewerTest, SaveOutputWritesTheTextWithCrLfBetweenLines) {
  struct Row {
    const char* memo;
    const char* fileName;
    QByteArray bytes;
    const char* source;
  };
  const std::vector<Row> rows = {
      {"", "empty.txt", "", "an empty memo gives an empty file"},
      {"one line", "one.txt", "one line", "no line break after the last line"},
      {"a\nb\n\nc", "lines.txt", "a\r\nb\r\n\r\nc", "CR LF between lines, empty lines kept"},
      {"typed\n", "typed.txt", "typed\r\n", "a line break the user typed at the end is kept"},
      {"report", "noextension", "report", "a name without an extension is used as typed"},
  };
  // The first save proposes results.txt; each later save proposes the path saved last.
  QString proposed = QStringLiteral("results.txt");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    TypeText(QString::fromUtf8(row.memo));
    const QString path = TempPath(row.fileName);
    dialogs_.AnswerNextSaveFile(path);
    Click("cmdSaveOutput");
    ASSERT_TRUE(dialogs_.LastSaveRequest().has_value());
    EXPECT_EQ(dialogs_.LastSaveRequest()->proposedPath, proposed);
    EXPECT_EQ(dialogs_.LastSaveRequest()->filter, QStringLiteral("*.txt"));
    EXPECT_EQ(ReadBytes(path), row.bytes);
    // The name is used as typed: no .txt is appended to a name without an extension.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".txt")));
    EXPECT_EQ(Memo()->toPlainText(), QString::fromUtf8(row.memo));
    proposed = path;
  }
  EXPECT_EQ(dialogs_.Count(Kind::Error), 0);
}

TEST_F(ResultsViewerTest, SaveOutputReplacesAnExistingFile) {
  const QString path = TempPath("old.txt");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("a much longer text that was there before");
  old.close();
  TypeText(QStringLiteral("new"));
  dialogs_.AnswerNextSaveFile(path);
  Click("cmdSaveOutput");
  // The file must hold only the new text, with nothing left of the longer old one.
  EXPECT_EQ(ReadBytes(path), QByteArray("new"));
}

TEST_F(ResultsViewerTest, CancelledSaveChangesNothing) {
  TypeText(QStringLiteral("kept"));
  dialogs_.AnswerNextSaveFile(std::nullopt);
  Click("cmdSaveOutput");
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("kept"));
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
  EXPECT_EQ(dialogs_.Count(Kind::Error), 0);

  // A cancel leaves the proposal as it was.
  dialogs_.AnswerNextSaveFile(std::nullopt);
  Click("cmdSaveOutput");
  // After two cancels the proposal is still the starting results.txt.
  EXPECT_EQ(dialogs_.LastSaveRequest()->proposedPath, QStringLiteral("results.txt"));
}

TEST_F(ResultsViewerTest, FailedSaveShowsTheErrorAndKeepsTheMemo) {
  TypeText(QStringLiteral("kept"));
  dialogs_.AnswerNextSaveFile(TempPath("no-such-folder/out.txt"));
  Click("cmdSaveOutput");
  ASSERT_EQ(dialogs_.Count(Kind::Error), 1);
  // The error box must name the path that could not be written.
  EXPECT_TRUE(dialogs_.Texts(Kind::Error)[0].contains(QStringLiteral("no-such-folder")));
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("kept"));
}

TEST_F(ResultsViewerTest, ClearResultsAsksWithNoAsDefaultThenEmptiesTheMemo) {
  log_.AppendReport({"a", "b"}, ReportedCase{});
  // No is the default answer, and answering No keeps both reports.
  dialogs_.AnswerNextConfirm(false);
  Click("cmdClearResults");
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("a\nb")) << "No keeps the reports";
  dialogs_.AnswerNextConfirm(true);
  Click("cmdClearResults");
  EXPECT_TRUE(Memo()->toPlainText().isEmpty());
  EXPECT_FALSE(log_.HasText());
  EXPECT_EQ(
      dialogs_.Texts(Kind::ConfirmDiscard),
      std::vector<QString>(2, "Clear all the text in the results viewer? This cannot be undone."));
  // With the memo already empty no question is asked, so the count stays at 2.
  Click("cmdClearResults");
  EXPECT_EQ(dialogs_.Count(Kind::ConfirmDiscard), 2) << "nothing to clear, nothing asked";
  log_.AppendReport({"fresh"}, ReportedCase{});
  // A report into an empty memo gets no separator line before it.
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("fresh")) << "no separator before it";
}

TEST_F(ResultsViewerTest, ReturnHidesAndHandsBackToTheWorksheet) {
  // The spy counts emissions of returnToWorksheet.
  QSignalSpy returned(&form_, &TfrmTemplateResults::returnToWorksheet);
  form_.show();
  TypeText(QStringLiteral("kept"));
  Click("cmdReturn");
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(returned.count(), 1);
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("kept"));
}

TEST_F(ResultsViewerTest, TheProgramCanStillCloseIt) {
  // Closing at the end of the program is not the window system's close, which is refused.
  form_.show();
  EXPECT_TRUE(form_.close());
  EXPECT_FALSE(form_.isVisible());
}

TEST_F(ResultsViewerTest, ExitAsksFirst) {
  struct Row {
    bool answer;
    int exits;
    const char* source;
  };
  const std::vector<Row> rows = {{false, 0, "No leaves everything"}, {true, 1, "Yes ends"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // A new spy each row starts the exit count at zero, and ClearEvents does the same for the
    // dialog texts.
    QSignalSpy exited(&form_, &TfrmTemplateResults::exitConfirmed);
    form_.show();
    TypeText(QStringLiteral("kept"));
    dialogs_.ClearEvents();
    dialogs_.AnswerNextConfirm(row.answer);
    Click("cmdExit");
    EXPECT_EQ(dialogs_.Texts(Kind::Confirm), std::vector<QString>{"Exit from program?"});
    EXPECT_EQ(exited.count(), row.exits);
    // Even after Yes the form stays visible: it only emits exitConfirmed.
    EXPECT_TRUE(form_.isVisible());
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("kept"));
  }
}

TEST_F(ResultsViewerTest, ExitAsksWithNoAsDefaultUntilTheReportsAreSavedOrPrinted) {
  struct Row {
    const char* action;
    std::function<void()> keep;
  };
  // Each row keeps the report one way, either by saving it to a file or by printing it to a PDF
  // file.
  const std::vector<Row> rows = {
      {"saved",
       [this] {
         dialogs_.AnswerNextSaveFile(TempPath("saved.txt"));
         Click("cmdSaveOutput");
       }},
      {"printed",
       [this] {
         dialogs_.PrintToPdf(TempPath("printed.pdf"));
         Trigger("mnuPrint");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    // Each row starts from exactly one unkept report.
    log_.Clear();
    log_.AppendReport({"a report"}, ReportedCase{});
    dialogs_.ClearEvents();
    dialogs_.AnswerNextConfirm(false);
    Click("cmdExit");
    // While a report is unkept, Exit asks through a ConfirmDiscard box instead of the plain
    // question.
    EXPECT_EQ(dialogs_.Count(Kind::ConfirmDiscard), 1) << "unsaved reports";
    row.keep();
    dialogs_.AnswerNextConfirm(false);
    Click("cmdExit");
    // Once the report is kept, Exit asks the plain question. Texts filters by kind, so only that
    // one Confirm shows.
    EXPECT_EQ(dialogs_.Texts(Kind::Confirm), std::vector<QString>{"Exit from program?"});
  }
}

TEST_F(ResultsViewerTest, PrintingShowsThePrintDialogAndCancelPrintsNothing) {
  log_.AppendReport({"a report"}, ReportedCase{});
  Trigger("mnuPrint");  // no PDF file given: the user cancels the print dialog
  EXPECT_EQ(dialogs_.Count(Kind::Print), 1);
  EXPECT_EQ(dialogs_.Count(Kind::Error), 0);
  // A cancelled print must not count as keeping the reports.
  EXPECT_TRUE(log_.HasUnkeptReports());
}

TEST_F(ResultsViewerTest, PrintSelectionWithoutSelectionWarns) {
  TypeText(QStringLiteral("text"));
  dialogs_.PrintToPdf(TempPath("out.pdf"));
  Trigger("mnuPrintSelection");
  // The warning comes before any print dialog, so none is shown and no PDF is written.
  EXPECT_EQ(dialogs_.Texts(Kind::Warning), std::vector<QString>{"You have not selected any text."});
  EXPECT_EQ(dialogs_.Count(Kind::Print), 0);
  EXPECT_FALSE(QFile::exists(TempPath("out.pdf")));
}

// Enough lines at 8 points for a second page of A4 but not a third.
QString TwoPagesOfLines() {
  // 120 short lines fill more than one A4 page and less than two.
  constexpr int kLines = 120;
  QStringList lines;
  for (int i = 0; i < kLines; ++i) lines << QStringLiteral("line %1").arg(i);
  return lines.join(QChar('\n'));
}

TEST_F(ResultsViewerTest, PrintAllPrintsEveryPage) {
  TypeText(TwoPagesOfLines());
  dialogs_.PrintToPdf(TempPath("all.pdf"));
  Trigger("mnuPrint");
  EXPECT_EQ(dialogs_.Count(Kind::Error), 0);
  EXPECT_EQ(PdfPageCount(TempPath("all.pdf")), 2);
  // Printing must leave the memo's text as it was.
  EXPECT_EQ(Memo()->toPlainText(), TwoPagesOfLines());
}

TEST_F(ResultsViewerTest, PrintSelectionPrintsOnlyTheSelection) {
  TypeText(TwoPagesOfLines());
  QTextCursor cursor = Memo()->textCursor();
  cursor.movePosition(QTextCursor::Start);
  // Three lines selected from the start must fit on one page.
  cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 3);
  Memo()->setTextCursor(cursor);
  dialogs_.PrintToPdf(TempPath("selection.pdf"));
  Trigger("mnuPrintSelection");
  EXPECT_EQ(dialogs_.Count(Kind::Warning), 0);
  EXPECT_EQ(dialogs_.Count(Kind::Error), 0);
  EXPECT_EQ(PdfPageCount(TempPath("selection.pdf")), 1);
}

TEST_F(ResultsViewerTest, PrinterProblemsShowAnErrorAndKeepTheMemo) {
  struct Row {
    const char* pdf;
    const char* error;
  };
  const std::vector<Row> rows = {
      {"no-such-folder/out.pdf", "The printer could not be used"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    // Each row gets its own dialogs, log and form, so the fixture's stay untouched and the log
    // holds only this row's report.
    ScriptedDialogs dialogs;
    dialogs.PrintToPdf(TempPath(row.pdf));
    ReportLog log;
    TfrmTemplateResults form(dialogs, log, options_);
    log.AppendReport({"kept"}, ReportedCase{});
    form.findChild<QAction*>("mnuPrint")->trigger();
    // A PDF path in a missing folder must give exactly one error box with that text, and the log
    // must still hold the report.
    EXPECT_EQ(dialogs.Texts(Kind::Error), std::vector<QString>{QString::fromUtf8(row.error)});
    EXPECT_EQ(log.Text(), "kept");
  }
}

}  // namespace
