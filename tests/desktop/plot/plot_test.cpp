// The plot of a case: what its charts show and the files its window saves.

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QValueAxis>

#include "core/analysis/worked_example.h"
#include "plot/case_charts.h"
#include "plot/case_plot_picture.h"
#include "plot/plot_window.h"
#include "support/pdf_pages.h"
#include "support/scripted_dialogs.h"

namespace {

using Kind = DialogEvent::Kind;

// Runs the core's worked example with two-sided limits and packs the result as a reported case
// with the given labels. std::get throws std::bad_variant_access if the analysis returned anything
// other than CaseResults.
ReportedCase WorkedExample(VariableLabels labels = {}) {
  const AnalysisOutcome outcome =
      AnalyseCase(WorkedExampleInputs(), LimitsChoice::TwoSided, RunContext{});
  return {WorkedExampleInputs(), std::get<CaseResults>(outcome), LimitsChoice::TwoSided, labels};
}

QValueAxis* Axis(QChart& chart, Qt::Orientation orientation) {
  const auto axes = chart.axes(orientation);
  // Returns the first axis of that orientation as a value axis, or null when the chart has none or
  // the axis is of another type.
  return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.constFirst());
}

QPointF OnlyPoint(QChart& chart, const char* seriesName) {
  auto* series = chart.findChild<QScatterSeries*>(seriesName);
  // A series that is missing, or that holds other than exactly one point, fails the test and
  // yields the origin so that later checks still run.
  if (!series || series->count() != 1) {
    ADD_FAILURE() << seriesName;
    return {};
  }
  return series->at(0);
}

// Chart and axis titles are drawn as HTML: what they show.
QString Shown(const QString& title) {
  // Parsing the title as HTML and reading back plain text gives what the chart actually shows,
  // with escaped characters such as < and & turned back into themselves.
  QTextDocument document;
  document.setHtml(title);
  return document.toPlainText();
}

// The labels are plain text: one that looks like markup shows whole.
TEST(CaseCharts, AxesCarryTheSamplesLabelsOrXAndY) {
  struct Row {
    VariableLabels labels;
    const char* xTitle;
    const char* yTitle;
  };
  const Row rows[] = {
      {{}, "X", "Y"},
      {{"Vocabulary", "Reading"}, "Vocabulary", "Reading"},
      {{"Age<65 group", "Naming & <b>reading</b>"}, "Age<65 group", "Naming & <b>reading</b>"}};
  // The third row's labels contain <, & and a tag. The chart must escape them, so that the shown
  // titles equal the labels exactly.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.xTitle);
    const auto chart = NewRegressionChart(WorkedExample(row.labels));
    ASSERT_NE(Axis(*chart, Qt::Horizontal), nullptr);
    ASSERT_NE(Axis(*chart, Qt::Vertical), nullptr);
    EXPECT_EQ(Shown(Axis(*chart, Qt::Horizontal)->titleText()), row.xTitle);
    EXPECT_EQ(Shown(Axis(*chart, Qt::Vertical)->titleText()), row.yTitle);
    EXPECT_EQ(Shown(chart->title()),
              QStringLiteral("%1 predicted from %2").arg(row.yTitle, row.xTitle));
  }
}

TEST(CaseCharts, CaseAndPredictedPointsSitAtTheCasesScores) {
  // release hands ownership of the chart to the view, which deletes it along with itself.
  QChartView view(NewRegressionChart(WorkedExample()).release());  // the view owns the chart
  QChart* chart = view.chart();
  const QPointF casePoint = OnlyPoint(*chart, kCaseSeriesName);
  const QPointF predicted = OnlyPoint(*chart, kPredictedSeriesName);
  EXPECT_EQ(casePoint, QPointF(110, 80));
  EXPECT_EQ(predicted.x(), 110);
  // The published worked example's predicted score, to half a unit of its last digit.
  EXPECT_NEAR(predicted.y(), 96.096, 0.5e-3);
  // Both lie inside the axes' ranges, so the chart shows them.
  const QValueAxis* x = Axis(*chart, Qt::Horizontal);
  const QValueAxis* y = Axis(*chart, Qt::Vertical);
  for (const QPointF& point : {casePoint, predicted}) {
    EXPECT_TRUE(x->min() <= point.x() && point.x() <= x->max());
    EXPECT_TRUE(y->min() <= point.y() && point.y() <= y->max());
  }
  // On screen the case lies below its prediction, as its negative discrepancy says.
  view.resize(600, 400);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_GT(chart->mapToPosition(casePoint).y(), chart->mapToPosition(predicted).y());
  EXPECT_TRUE(chart->plotArea().contains(chart->mapToPosition(casePoint)));
}

TEST(CaseCharts, TDistributionCaptionGivesTheOneTailedP) {
  const auto chart = NewTDistributionChart(WorkedExample());
  EXPECT_EQ(chart->title(), QStringLiteral("t(38) = \u22122.01, one-tailed p = .026"));
  EXPECT_NE(chart->findChild<QObject*>(kTailSeriesName), nullptr);
}

class PlotWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // Answers the next save dialog with the path and clicks the button. It checks the status message
  // only when a file was written, so failing saves can use it too.
  QString Save(const char* button, const char* fileName) {
    const QString path = dir_.filePath(QString::fromUtf8(fileName));
    dialogs_.AnswerNextSaveFile(path);
    QTest::mouseClick(window_.findChild<QPushButton*>(button), Qt::LeftButton);
    if (QFile::exists(path)) {
      EXPECT_EQ(window_.findChild<QStatusBar*>()->currentMessage(),
                QStringLiteral("Saved to ") + path)
          << "says where the file went";
    }
    return path;
  }

  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  PlotWindow window_{dialogs_, WorkedExample()};
};

TEST_F(PlotWindowTest, EachSaveWritesAFileThatReadsBack) {
  const QString png = Save("cmdSavePng", "plot.png");
  const QImage image(png);
  ASSERT_FALSE(image.isNull()) << "PNG";
  // The PNG is twice the picture's size in each direction, while the SVG's view box is the
  // picture's own size.
  EXPECT_EQ(image.size(), CasePlotPicture::kSize * 2);

  const QString svg = Save("cmdSaveSvg", "plot.svg");
  const QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid()) << "SVG";
  EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), CasePlotPicture::kSize));

  const QString pdf = Save("cmdSavePdf", "plot.pdf");
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-") << "PDF";
  EXPECT_EQ(PdfPageCount(pdf), 1);

  // The last request is the PDF's; its proposed path is in the folder of the earlier saves.
  EXPECT_EQ(dialogs_.LastSaveRequest()->filter, QStringLiteral("*.pdf"));
  EXPECT_EQ(dialogs_.LastSaveRequest()->proposedPath, dir_.filePath(QStringLiteral("plot.pdf")))
      << "offered in the folder of the plots saved before";
  EXPECT_EQ(dialogs_.Count(Kind::Error), 0);
}

TEST_F(PlotWindowTest, AFolderThatCannotBeWrittenGivesTheErrorBox) {
  // The subfolder does not exist, so the write fails: one error box must appear and no file may be
  // created.
  Save("cmdSavePng", "missing-folder/plot.png");
  const auto errors = dialogs_.Texts(Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].startsWith("Cannot write")) << errors[0].toStdString();
  EXPECT_FALSE(QFile::exists(dir_.filePath("missing-folder/plot.png")));
}

TEST_F(PlotWindowTest, EscapeClosesIt) {
  window_.show();
  QTest::keyClick(&window_, Qt::Key_Escape);
  EXPECT_FALSE(window_.isVisible());
}

TEST(PlotWindowPlace, OpensCentredOnTheWindowThatAsksForIt) {
  ScriptedDialogs dialogs;
  QWidget parent;
  // Lower than the screen's centre, by less than the room the window leaves on the small screen
  // of the tests, so that centring on the screen would be seen.
  parent.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 20, 0, 0));
  // The parent owns the window, so the window is deleted with parent at the end of the test.
  auto* window = new PlotWindow(dialogs, WorkedExample(), &parent);
  const QPoint offset = window->geometry().center() - parent.geometry().center();
  // The centres must agree to within two pixels, which allows for rounding of odd sizes.
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
}

TEST_F(PlotWindowTest, CancellingTheDialogWritesNothing) {
  // nullopt answers the dialog as a cancel; nothing is written, so the folder stays empty.
  dialogs_.AnswerNextSaveFile(std::nullopt);
  QTest::mouseClick(window_.findChild<QPushButton*>("cmdSaveSvg"), Qt::LeftButton);
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

}  // namespace
