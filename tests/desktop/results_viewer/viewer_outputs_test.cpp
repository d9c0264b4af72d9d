// The viewer's "Report options..." menu: what it offers and what it does with the reports held.

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QAction>
#include <QChartView>
#include <QDateTime>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

#include "analysis/report.h"
#include "core/analysis/worked_example.h"
#include "desktop_models/analysis_options.h"
#include "desktop_models/report_log.h"
#include "outputs/summary_sentence.h"
#include "plot/case_charts.h"
#include "plot/plot_window.h"
#include "results_viewer/results_viewer.h"
#include "support/pdf_pages.h"
#include "support/scripted_dialogs.h"

namespace {

using Kind = DialogEvent::Kind;

// Runs the worked-example inputs through AnalyseCase with the given limits. It wraps inputs,
// results and limits into a ReportedCase; std::get throws if the outcome holds anything other than
// CaseResults.
ReportedCase WorkedExample(LimitsChoice limits) {
  const AnalysisOutcome outcome = AnalyseCase(WorkedExampleInputs(), limits, RunContext{});
  return {WorkedExampleInputs(), std::get<CaseResults>(outcome), limits, {}};
}

class ViewerOutputsTest : public ::testing::Test {
 protected:
  // Looks an action up by object name; if none is found, it records a non-fatal failure naming it
  // and returns null.
  QAction* Item(const char* name) {
    auto* action = form_.findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  // Appends text as the report's only line, with the worked-example case attached as its values.
  void AppendWorkedExample(LimitsChoice limits, const std::string& text = "report") {
    log_.AppendReport({text, ""}, WorkedExample(limits));
  }
  QPlainTextEdit* Memo() { return form_.findChild<QPlainTextEdit*>("memoResults"); }

  ScriptedDialogs dialogs_;
  ReportLog log_;
  AnalysisOptions options_;
  // The dialogs, log and options are declared before the form, so they are built before it and
  // destroyed after it.
  TfrmTemplateResults form_{dialogs_, log_, options_};
};

// The checkable item writes the shared options, and a mode change made directly on the options
// unchecks it again, so item and options stay in step both ways.
TEST_F(ViewerOutputsTest, ExactProbabilitiesIsTheProgramsModeBothWays) {
  QAction* exact = Item("mnuExactProbabilities");
  EXPECT_TRUE(exact->isCheckable());
  EXPECT_FALSE(exact->isChecked());
  exact->trigger();
  EXPECT_EQ(options_.Mode(), ProbabilityMode::Exact);
  options_.SetMode(ProbabilityMode::Default);
  EXPECT_FALSE(exact->isChecked()) << "a change made elsewhere shows";
}

TEST_F(ViewerOutputsTest, ReportMenuFollowsPrinterOptionsAndNeedsAReport) {
  QStringList captions;
  for (const QAction* menu : form_.menuBar()->actions()) captions << menu->text();
  EXPECT_EQ(captions, QStringList({"&Printer options...", "Report &options...", "&Help"}));
  QStringList items;
  for (const QAction* item : form_.menuBar()->actions()[1]->menu()->actions())
    if (!item->isSeparator()) items << item->text();
  EXPECT_EQ(items,
            QStringList({"Copy summary sentence", "Show plot\u2026", "Save as PDF\u2026",
                         "Save as HTML\u2026", "Include plots in PDF", "Exact probabilities"}));
  EXPECT_TRUE(Item("mnuPlotsInPdf")->isCheckable());
  EXPECT_FALSE(Item("mnuPlotsInPdf")->isChecked());
  // True only when every named item is enabled.
  const auto enabled = [this](std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (!Item(name)->isEnabled()) return false;
    return true;
  };
  const auto forReports = {"mnuCopySummary", "mnuShowPlot"};
  const auto forText = {"mnuSaveAsPdf", "mnuSaveAsHtml"};
  // An empty viewer enables neither group.
  EXPECT_FALSE(enabled(forReports) || enabled(forText));
  // Hand-typed text enables the exports but not the report items, which need a held report.
  Memo()->insertPlainText(QStringLiteral("typed by hand"));
  EXPECT_TRUE(enabled(forText)) << "the exports need text only";
  EXPECT_FALSE(enabled(forReports));
  AppendWorkedExample(LimitsChoice::TwoSided);
  EXPECT_TRUE(enabled(forReports));
  // Clearing asks for confirmation; the scripted yes lets it proceed, and both groups turn off
  // with the text.
  dialogs_.AnswerNextConfirm(true);
  QTest::mouseClick(form_.findChild<QPushButton*>("cmdClearResults"), Qt::LeftButton);
  EXPECT_FALSE(enabled(forReports) || enabled(forText)) << "cleared with the text";
}

TEST_F(ViewerOutputsTest, CtrlShiftCCopiesTheLatestReportsSentenceInBothForms) {
  AppendWorkedExample(LimitsChoice::TwoSided);
  AppendWorkedExample(LimitsChoice::OneSidedLower);
  form_.show();
  // Key shortcuts are delivered to the active window only, hence showing it and waiting.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_)) << "shortcuts reach active windows only";
  QTest::keyClick(Memo(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const auto copied = dialogs_.Texts(Kind::Clipboard);
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_TRUE(copied[0].startsWith("The case's obtained score on Y (80.00) was 16.10 below"));
  // The second report appended is one-sided lower, so its limit in the sentence shows the copy
  // took the latest report.
  EXPECT_TRUE(copied[0].contains("one-sided 95% lower limit 0.57%")) << "the latest report";
  EXPECT_TRUE(dialogs_.ClipboardHtml().contains("<i>t</i>(38) = \u22122.01")) << "HTML form";
}

// The sentence is always of a report the memo still shows.
TEST_F(ViewerOutputsTest, ACopiedSentenceIsOfTheLatestReportStillInTheText) {
  AppendWorkedExample(LimitsChoice::TwoSided, "two-sided report");
  AppendWorkedExample(LimitsChoice::OneSidedLower, "one-sided report");
  const QString text = Memo()->toPlainText();
  QTextCursor cursor(Memo()->document());
  // Cutting from the second report's text to the end removes that report from the memo, so the
  // copy must fall back to the two-sided report.
  cursor.setPosition(static_cast<int>(text.indexOf(QStringLiteral("one-sided report"))));
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  Item("mnuCopySummary")->trigger();
  ASSERT_EQ(dialogs_.Count(Kind::Clipboard), 1);
  EXPECT_EQ(form_.statusBar()->currentMessage(), "Summary sentence copied to the clipboard.");
  EXPECT_TRUE(dialogs_.Texts(Kind::Clipboard)[0].contains("95% CI [0.43%, 7.38%]"))
      << "the two-sided report's limits";

  // With all text deleted no report remains, which disables the copy item.
  Memo()->selectAll();
  QTest::keyClick(Memo(), Qt::Key_Delete);
  EXPECT_FALSE(Item("mnuCopySummary")->isEnabled()) << "no report left";
}

TEST_F(ViewerOutputsTest, ShowPlotOpensAResizableWindowOnTheLatestReport) {
  AppendWorkedExample(LimitsChoice::TwoSided);
  // Only caseX changes, so the later report's case point is (120, 80) while the first report's has
  // the worked example's X.
  CaseInputs later = WorkedExampleInputs();
  later.caseX = 120;
  const AnalysisOutcome outcome = AnalyseCase(later, LimitsChoice::TwoSided, RunContext{});
  log_.AppendReport({"later"}, {later, std::get<CaseResults>(outcome), LimitsChoice::TwoSided, {}});
  Item("mnuShowPlot")->trigger();
  auto* window = form_.findChild<PlotWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Equal minimum and maximum sizes would fix the window's size.
  EXPECT_NE(window->minimumSize(), window->maximumSize()) << "resizable";
  const auto* caseSeries = window->findChild<QChartView*>("regressionView")
                               ->chart()
                               ->findChild<QScatterSeries*>(kCaseSeriesName);
  ASSERT_NE(caseSeries, nullptr);
  EXPECT_EQ(caseSeries->at(0), QPointF(120, 80)) << "the latest report's case";
  window->close();
}

// A report of the other single-case analyses brings its own sentence and picture.
TEST_F(ViewerOutputsTest, CopySummaryAndShowPlotServeTheOtherAnalysesToo) {
  AppendWorkedExample(LimitsChoice::TwoSided);
  SingleCaseExtras extras;
  extras.summary = {"one score's sentence", "one score's <i>sentence</i>"};
  extras.distribution = {"Naming", 100, 15, 70};
  // A report with no ReportedCase but with extras: its summary and distribution must be what the
  // copy and plot items use, not the earlier regression report.
  log_.AppendReport({"one score"}, std::nullopt, extras);
  ASSERT_TRUE(Item("mnuCopySummary")->isEnabled());
  ASSERT_TRUE(Item("mnuShowPlot")->isEnabled());
  Item("mnuCopySummary")->trigger();
  EXPECT_EQ(dialogs_.Texts(Kind::Clipboard), std::vector<QString>{"one score's sentence"});
  EXPECT_EQ(dialogs_.ClipboardHtml(), QStringLiteral("one score's <i>sentence</i>"));
  Item("mnuShowPlot")->trigger();
  auto* window = form_.findChild<PlotWindow*>();
  ASSERT_NE(window, nullptr);
  auto* view = window->findChild<QChartView*>("distributionView");
  ASSERT_NE(view, nullptr) << "the distribution, not the earlier regression";
  EXPECT_EQ(view->chart()->axes(Qt::Horizontal).at(0)->titleText(), QStringLiteral("Naming"));
  window->close();
}

// Two reports as Compute writes them: the second begins with the separating hyphen line.
class ViewerExportTest : public ViewerOutputsTest {
 protected:
  // Two composed reports differing only in caseY, so their sentences can be told apart by "80.00"
  // and "115.00".
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    AppendComposed(WorkedExampleInputs());
    CaseInputs second = WorkedExampleInputs();
    second.caseY = 115;
    AppendComposed(second);
  }
  void AppendComposed(const CaseInputs& inputs) {
    ReportRequest request;
    request.inputs = inputs;
    request.results =
        std::get<CaseResults>(AnalyseCase(inputs, LimitsChoice::TwoSided, RunContext{}));
    // ComposeReport supplies the lines Compute writes, including the separator line that opens the
    // second report.
    log_.AppendReport(ComposeReport(request).lines, ReportedCaseOf(request));
  }
  // Queues the path as the answer to the next save dialog and triggers the item. The test fails if
  // an error dialog appeared; the error text is streamed only on failure, so indexing [0] runs
  // only when an error exists.
  QString SaveThrough(const char* item, const char* fileName) {
    const QString path = dir_.filePath(QString::fromUtf8(fileName));
    dialogs_.AnswerNextSaveFile(path);
    Item(item)->trigger();
    EXPECT_EQ(dialogs_.Count(Kind::Error), 0) << dialogs_.Texts(Kind::Error)[0].toStdString();
    return path;
  }
  QString SavedHtml() {
    QFile file(SaveThrough("mnuSaveAsHtml", "results.html"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
  }

  QTemporaryDir dir_;
};

TEST_F(ViewerExportTest, PdfTakesThePrintingLayoutAndEachPlotWhenTicked) {
  // Printing first gives the page count the text-only PDF must match.
  dialogs_.PrintToPdf(dir_.filePath("printed.pdf"));
  Item("mnuPrint")->trigger();
  const int printedPages = PdfPageCount(dir_.filePath("printed.pdf"));
  ASSERT_GT(printedPages, 0);

  const QString textOnly = SaveThrough("mnuSaveAsPdf", "text.pdf");
  QFile file(textOnly);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
  EXPECT_EQ(PdfPageCount(textOnly), printedPages) << "the pages Print All makes";
  const QString text = PdfText(textOnly);
  // Lines are compared after simplified(), so whitespace runs in the extracted text do not matter.
  for (const QString& line : Memo()->toPlainText().split(QChar('\n')))
    EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();
  EXPECT_EQ(dialogs_.LastSaveRequest()->filter, QStringLiteral("*.pdf"));

  Item("mnuPlotsInPdf")->trigger();
  // Each report's text fits on one page at the printing font; its plot takes the next.
  const QString withPlots = SaveThrough("mnuSaveAsPdf", "plots.pdf");
  // Two reports, each with a text page and a plot page, make four pages.
  EXPECT_EQ(PdfPageCount(withPlots), 4);
  // The first report's plot, known by its caption, comes between its text and the second's.
  const QString pages = PdfText(withPlots);
  const qsizetype firstPlot =
      pages.indexOf(QStringLiteral("t(38) = \u22122.01, one-tailed p = .026"));
  EXPECT_GT(firstPlot, pages.indexOf(QStringLiteral("INPUTS:"))) << pages.toStdString();
  // The 36-hyphen separator opens the second report, so the first plot must precede it.
  EXPECT_LT(firstPlot, pages.indexOf(QString(36, '-')));
}

// Each report says when it was written and what it found, after its separator line, and the file
// carries the viewer's title for a PDF reader to show.
TEST_F(ViewerExportTest, PdfGivesEachReportItsTimeAndSentenceAndTheFileItsTitle) {
  form_.setWindowTitle(QStringLiteral("Results viewer: test"));
  const std::vector<LogSection> sections = log_.Sections();
  ASSERT_EQ(sections.size(), 2U);
  for (const bool withPlots : {false, true}) {
    SCOPED_TRACE(withPlots ? "with plots" : "text only");
    // The second pass ticks the plots item, so the same checks run on the PDF with plot pages.
    if (withPlots) Item("mnuPlotsInPdf")->trigger();
    const QString pdf = SaveThrough("mnuSaveAsPdf", withPlots ? "plots.pdf" : "text.pdf");
    const QString text = PdfText(pdf);
    qsizetype after = -1;
    for (const LogSection& section : sections) {
      ASSERT_TRUE(section.written);
      // The stored time point is converted to milliseconds since the epoch and formatted as
      // QDateTime's local time, as the report heading is expected to read.
      const QString written =
          QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             section.written->time_since_epoch())
                                             .count())
              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      const QString sentence =
          QString::fromStdString(SummarizeCase(*section.values).plain).simplified();
      // Each search starts after the previous match, so the two times must appear in report order.
      const qsizetype at = text.indexOf(QStringLiteral("Written ") + written, after + 1);
      EXPECT_GT(at, after) << text.toStdString();
      // Only the sentence's first 40 characters are sought, and only after its own timestamp.
      EXPECT_GT(text.indexOf(QStringLiteral("Summary: ") + sentence.left(40), at), at);
      after = at;
    }
    EXPECT_GT(text.lastIndexOf(QStringLiteral("Written ")), text.indexOf(QString(36, '-')))
        << "the second report's time follows its separator";
    QProcess info;
    // The external pdfinfo tool reads the document's Title property; if it cannot be started,
    // waitForFinished fails the assertion.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished());
    const QString properties = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(properties.contains(QRegularExpression(
        QStringLiteral("^Title: +Results viewer: test$"), QRegularExpression::MultilineOption)))
        << properties.toStdString();
  }
}

TEST_F(ViewerExportTest, HtmlPutsEachSentenceAboveItsReportAndItsPlotBelow) {
  // The text appended to the second report holds '<' and '&' and must appear escaped at the end of
  // its pre block.
  Memo()->appendPlainText(QStringLiteral("a<b & c"));
  const QString html = SavedHtml();
  EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
  EXPECT_EQ(html.count("<section>"), 2);
  const qsizetype firstSentence = html.indexOf("<p>The case's obtained score on Y (80.00)");
  const qsizetype firstText = html.indexOf("<pre>\n");
  const qsizetype firstPlot = html.indexOf("<svg");
  const qsizetype secondSentence = html.indexOf("<p>The case's obtained score on Y (115.00)");
  const qsizetype secondText = html.indexOf("<pre>" + QString(36, '-'));
  // Expected order: first sentence, first text, first plot, second sentence, then second text
  // opening with the separator.
  EXPECT_TRUE(0 < firstSentence && firstSentence < firstText && firstText < firstPlot &&
              firstPlot < secondSentence && secondSentence < secondText)
      << html.left(2000).toStdString();
  EXPECT_EQ(html.count("<svg"), 2);
  EXPECT_TRUE(html.contains("<i>t</i>(38)"));
  EXPECT_TRUE(html.contains("a&lt;b &amp; c</pre>")) << "the text is escaped";
  // Adding 6, the length of "</svg>", makes the slice end just after the first closing tag.
  const qsizetype svgEnd = html.indexOf("</svg>") + 6;
  // Only the first inline SVG is parsed; isValid is true only if it is a complete document.
  const QSvgRenderer plot(html.mid(firstPlot, svgEnd - firstPlot).toUtf8());
  EXPECT_TRUE(plot.isValid()) << "the inline plot is a whole SVG";
}

TEST_F(ViewerExportTest, EachSaveSaysInTheStatusBarWhereTheFileWent) {
  for (const char* item : {"mnuSaveAsPdf", "mnuSaveAsHtml"}) {
    // The item's object name doubles as the file name, giving each save its own file.
    const QString path = SaveThrough(item, item);
    EXPECT_EQ(form_.statusBar()->currentMessage(), QStringLiteral("Saved to ") + path);
  }
  const QString text = dir_.filePath(QStringLiteral("results.txt"));
  dialogs_.AnswerNextSaveFile(text);
  // Saving the plain text through the button must report its path the same way.
  form_.findChild<QPushButton*>(QStringLiteral("cmdSaveOutput"))->click();
  EXPECT_EQ(form_.statusBar()->currentMessage(), QStringLiteral("Saved to ") + text);
}

// Edited text stays with the report it was typed into; the separator is only text.
TEST_F(ViewerExportTest, EditedTextStaysWithItsReport) {
  QTextCursor separator(Memo()->document());
  // Deleting from the separator to the end of its block leaves an empty line where the hyphens
  // were.
  separator.setPosition(static_cast<int>(Memo()->toPlainText().indexOf(QString(36, '-'))));
  separator.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  separator.removeSelectedText();
  const QString html = SavedHtml();
  EXPECT_EQ(html.count("<section>"), 2);
  EXPECT_EQ(html.count("<svg"), 2);
  const qsizetype secondSentence = html.indexOf("<p>The case's obtained score on Y (115.00)");
  EXPECT_GT(secondSentence, html.indexOf("<svg"));
  // The second report's pre block now opens with the emptied line, so its first "<pre>" is
  // followed by a line break, not hyphens.
  EXPECT_EQ(html.indexOf("<pre>\n", secondSentence), html.indexOf("<pre>", secondSentence))
      << "the second report's text, its separator gone";
}

}  // namespace
