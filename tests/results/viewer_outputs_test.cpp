// The viewer's "Report options..." menu: what it offers and what it does with the reports held.

#include <gtest/gtest.h>

#include <QAction>
#include <QChartView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>

#include "plot/case_charts.h"
#include "plot/plot_window.h"
#include "results/results_viewer.h"
#include "tests/analysis/worked_example.h"
#include "tests/support/scripted_dialogs.h"

namespace {

using Kind = DialogEvent::Kind;

// std::get throws if the worked example's outcome does not hold CaseResults.
ReportedCase WorkedExample(LimitsChoice limits) {
  const AnalysisOutcome outcome = AnalyseCase(WorkedExampleInputs(), limits, RunContext{});
  return {WorkedExampleInputs(), std::get<CaseResults>(outcome), limits, {}};
}

class ViewerOutputsTest : public ::testing::Test {
 protected:
  QAction* Item(const char* name) {
    auto* action = form_.findChild<QAction*>(name);
    // A missing action is reported with its name.
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  void AppendWorkedExample(LimitsChoice limits) {
    form_.AppendReport({QStringLiteral("report"), QString()}, WorkedExample(limits));
  }

  ScriptedDialogs dialogs_;
  // form_ is declared after dialogs_, so dialogs_ is constructed first and outlives the form that
  // takes it.
  TfrmTemplateResults form_{dialogs_};
};

TEST_F(ViewerOutputsTest, ReportMenuFollowsPrinterOptionsAndNeedsAReport) {
  QStringList captions;
  for (const QAction* menu : form_.menuBar()->actions()) captions << menu->text();
  EXPECT_EQ(captions, QStringList({"Printer options...", "Report options..."}));
  QStringList items;
  for (const QAction* item : form_.menuBar()->actions()[1]->menu()->actions())
    items << item->text();
  // "Show plot" ends in a single ellipsis character, unlike the three dots of "Printer
  // options...".
  EXPECT_EQ(items, QStringList({"Copy summary sentence", "Show plot\u2026"}));
  const auto enabled = [this] {
    return Item("mnuCopySummary")->isEnabled() && Item("mnuShowPlot")->isEnabled();
  };
  EXPECT_FALSE(enabled());
  AppendWorkedExample(LimitsChoice::TwoSided);
  EXPECT_TRUE(enabled());
  QTest::mouseClick(form_.findChild<QPushButton*>("cmdClearResults"), Qt::LeftButton);
  // Clearing the results disables both items again.
  EXPECT_FALSE(enabled()) << "cleared with the text";
}

TEST_F(ViewerOutputsTest, CtrlShiftCCopiesTheLatestReportsSentenceInBothForms) {
  AppendWorkedExample(LimitsChoice::TwoSided);
  // The latest report is the one-sided lower one, so the copied sentence must quote the lower
  // limit only.
  AppendWorkedExample(LimitsChoice::OneSidedLower);
  form_.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_)) << "shortcuts reach active windows only";
  QTest::keyClick(form_.memoResults, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const auto copied = dialogs_.Texts(Kind::Clipboard);
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_TRUE(copied[0].startsWith("The case's obtained score on Y (80.00) was 16.10 below"));
  EXPECT_TRUE(copied[0].contains("one-sided 95% lower limit 0.57%")) << "the latest report";
  // The HTML copy italicises t and writes the sign as U+2212, not a hyphen.
  EXPECT_TRUE(dialogs_.ClipboardHtml().contains("<i>t</i>(38) = \u22122.01")) << "HTML form";
}

TEST_F(ViewerOutputsTest, ShowPlotOpensAResizableWindowOnTheLatestReport) {
  AppendWorkedExample(LimitsChoice::TwoSided);
  CaseInputs later = WorkedExampleInputs();
  // The later report differs only in caseX, so a plotted X of 120 shows which report the window
  // drew.
  later.caseX = 120;
  const AnalysisOutcome outcome = AnalyseCase(later, LimitsChoice::TwoSided, RunContext{});
  form_.AppendReport({QStringLiteral("later")},
                     {later, std::get<CaseResults>(outcome), LimitsChoice::TwoSided, {}});
  Item("mnuShowPlot")->trigger();
  auto* window = form_.findChild<PlotWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Unequal minimum and maximum sizes mean the window can be resized.
  EXPECT_NE(window->minimumSize(), window->maximumSize()) << "resizable";
  const auto* caseSeries =
      window->regressionView->chart()->findChild<QScatterSeries*>(kCaseSeriesName);
  ASSERT_NE(caseSeries, nullptr);
  EXPECT_EQ(caseSeries->at(0), QPointF(120, 80)) << "the latest report's case";
  window->close();
}

}  // namespace
