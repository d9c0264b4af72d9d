// The Samples... button: its place, its shortcut, the modal dialog it opens, and what Use leaves in
// the worksheet and in the report.

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "desktop/worksheet/worksheet_harness.h"
#include "samples/sample_store.h"

namespace {

using Kind = DialogEvent::Kind;

// Each test starts with a sample library that holds one sample, "Older adults", written to the
// harness's samplesPath before the worksheet is shown.
class WorksheetSamplesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ControlSample sample;
    sample.name = "Older adults";
    // The six statistics fill fields 1 to 6 in this order. "6.50" is kept as text, and
    // ChangedOrTypedStatisticsGiveTheReportAsBefore relies on typing "6.5" differing from it.
    sample.stats = {"100.0", "15", "90", "12", "6.50", "40"};
    sample.source = "Table 2, p. 14";
    SampleStore(harness.samplesPath.toStdString()).Add(sample);
    harness.Show();
  }

  // Opens the Samples dialog and presses Use on the library's only sample.
  static void UseTheSample(WorksheetHarness& on) {
    // The answer is queued before the click, because the dialog opens during Click and is handled
    // by this callback.
    on.dialogs.AnswerNextDialog([](QDialog& dialog) {
      auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("sampleList"));
      // An ASSERT failure returns only from the lambda, so Use is then never pressed and the later
      // checks fail too.
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->topLevelItemCount(), 1);
      // Use takes the one listed sample into the worksheet.
      dialog.findChild<QPushButton*>(QStringLiteral("btnUse"))->click();
    });
    // The shared harness uses this overload, and ThePlotsAxesCarryTheSamplesLabels passes its own
    // harness.
    on.Click("btnSamples");
  }
  void UseTheSample() { UseTheSample(harness); }

  // Use on the library's only sample, then Compute.
  QStringList ReportAfterUse() {
    UseTheSample();
    // Fields 7 and 8 take the case's two scores. Compute needs them as well as the six taken
    // statistics.
    harness.Field(7)->setText(QStringLiteral("110"));
    harness.Field(8)->setText(QStringLiteral("80"));
    harness.PressCompute();
    return harness.ReportLines();
  }

  WorksheetHarness harness;
};

TEST_F(WorksheetSamplesTest, TheButtonStandsInTheFreeSpaceOfTheButtonStrip) {
  const auto* samples = harness.Find<QPushButton>("btnSamples");
  const auto* series = harness.Find<QPushButton>("cmdCaseSeries");
  const auto* others = harness.Find<QPushButton>("cmdOtherAnalyses");
  EXPECT_EQ(samples->text(), "&Samples...");
  // The two buttons share x = 386. Samples... covers y 503 to 523 (503 + 21 - 1), and Other
  // analyses starts at 526, so Samples... sits just above it.
  EXPECT_EQ(samples->geometry(), QRect(386, 503, 94, 21));
  EXPECT_EQ(others->geometry(), QRect(386, 526, 211, 21));
  EXPECT_TRUE(samples->font().bold());
  EXPECT_GT(samples->x(), harness.Find<QPushButton>("btnclearData")->geometry().right());
  EXPECT_LT(samples->geometry().right(), series->x());
  EXPECT_LT(series->geometry().right(), harness.Find<QPushButton>("ExitBtn")->x());

  // Help takes the strip for Close Help, which stands where Samples... does.
  harness.Find<QPushButton>("cmdHelp")->setVisible(true);
  harness.Click("cmdHelp");
  EXPECT_FALSE(samples->isVisible());
  EXPECT_FALSE(series->isVisible());
  EXPECT_FALSE(others->isVisible());
  harness.Click("cmdReturn");
  EXPECT_TRUE(samples->isVisible());
  EXPECT_TRUE(series->isVisible());
  EXPECT_TRUE(others->isVisible());
}

// Ctrl+L, and Alt+S of the button's caption as well.
TEST_F(WorksheetSamplesTest, CtrlLOrAltSInANumericFieldOpensTheDialogWithoutAWarning) {
  // Counts the dialogs opened so far, so each key must add exactly one.
  std::size_t opened = 0;
  for (const QKeyCombination key : {QKeyCombination(Qt::ControlModifier, Qt::Key_L),
                                    QKeyCombination(Qt::AltModifier, Qt::Key_S)}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    // This answer presses nothing, so the dialog closes without Use.
    harness.dialogs.AnswerNextDialog([](QDialog&) {});
    harness.Field(3)->setFocus();
    // The keys go to a numeric field: they must neither type into field 3 nor be refused with a
    // warning.
    QTest::keyClick(harness.Field(3), key.key(), key.keyboardModifiers());
    // QTRY_VERIFY polls, so the dialog may open after the key event returns.
    QTRY_VERIFY(harness.dialogs.Count(Kind::Dialog) == static_cast<int>(opened + 1));
    ++opened;
    EXPECT_EQ(harness.dialogs.Texts(Kind::Dialog).back(), QStringLiteral("Control samples"));
    // Only the Dialog events are recorded, so no warning box was raised alongside them.
    EXPECT_EQ(harness.dialogs.Events().size(), opened) << "no warning";
    EXPECT_EQ(harness.Field(3)->text(), "");
    EXPECT_EQ(harness.Field(1)->text(), "") << "closed without Use: nothing taken";
  }
}

TEST_F(WorksheetSamplesTest, UseFillsTheSixFieldsSavesThemAndFocusesTheCasesX) {
  UseTheSample();
  const std::array<QString, 6> expected = {"100.0", "15", "90", "12", "6.50", "40"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(harness.Field(k)->text(), expected[k - 1]);
  // After Use, focus moves to field 7, the case's X, so the case's scores can be typed next.
  EXPECT_TRUE(harness.HasFocus(harness.Field(7)));
  // The stored texts are saved as they stand; "6.50" is not reformatted.
  EXPECT_EQ(harness.SavedContent(), "100.0 15 90 12 6.50 40   ");
}

TEST_F(WorksheetSamplesTest, AReportFromAnUnchangedSampleNamesItAfterTheNotes) {
  const QStringList report = ReportAfterUse();
  const qsizetype line = report.indexOf(
      QStringLiteral(" Control sample from the library: Older adults; source: Table 2, p. 14"));
  // The ASSERT guards the indexing below. The library line must be followed by a blank line and
  // then the inputs heading.
  ASSERT_GE(line, 0);
  EXPECT_EQ(report[line + 1], " ");
  EXPECT_EQ(report[line + 2], " INPUTS:");
}

TEST_F(WorksheetSamplesTest, ChangedOrTypedStatisticsGiveTheReportAsBefore) {
  // A second harness whose statistics are typed, never taken from the library, gives the report to
  // compare with.
  WorksheetHarness typed;
  typed.Show();
  typed.SetFields({"100.0", "15", "90", "12", "6.5", "40", "110", "80"});
  typed.PressCompute();
  const QStringList typedReport = typed.ReportLines();

  UseTheSample();
  // Once a taken value's text changes, the report must equal the typed one line for line, with no
  // library line.
  harness.Field(5)->setText(QStringLiteral("6.5"));  // the same t, but not the text stored
  harness.Field(7)->setText(QStringLiteral("110"));
  harness.Field(8)->setText(QStringLiteral("80"));
  harness.PressCompute();
  ExpectSameLines(harness.ReportLines(), typedReport);
}

// What the sample's scores measure names the plot's axes.
TEST_F(WorksheetSamplesTest, ThePlotsAxesCarryTheSamplesLabels) {
  // This harness has its own samplesPath, so its library holds only "Norms", and UseTheSample's
  // single-item check holds for it.
  WorksheetHarness labelled;
  ControlSample sample;
  sample.name = "Norms";
  sample.stats = {"100", "15", "90", "12", "6.5", "40"};
  sample.labelX = "Vocabulary";
  sample.labelY = "Naming";
  SampleStore(labelled.samplesPath.toStdString()).Add(sample);
  labelled.Show();
  UseTheSample(labelled);
  labelled.Field(7)->setText(QStringLiteral("110"));
  labelled.Field(8)->setText(QStringLiteral("80"));
  labelled.PressCompute();
  labelled.Viewer().findChild<QAction*>(QStringLiteral("mnuShowPlot"))->trigger();
  const auto* plot = labelled.Viewer().findChild<QWidget*>(QStringLiteral("PlotWindow"));
  ASSERT_NE(plot, nullptr);
  // Each axis title comes from the sample's labelX and labelY once the plot is opened from the
  // viewer's menu.
  const QChart* chart = plot->findChild<QChartView*>(QStringLiteral("regressionView"))->chart();
  EXPECT_EQ(chart->axes(Qt::Horizontal).at(0)->titleText(), QStringLiteral("Vocabulary"));
  EXPECT_EQ(chart->axes(Qt::Vertical).at(0)->titleText(), QStringLiteral("Naming"));
}

// A sample stored while the case series window is open is offered there once the dialog closes.
TEST_F(WorksheetSamplesTest, AnOpenCaseSeriesWindowListsWhatTheDialogStored) {
  harness.Click("cmdCaseSeries");
  const auto* series = harness.Worksheet().findChild<QWidget*>(QStringLiteral("CaseSeriesWindow"));
  ASSERT_NE(series, nullptr);
  const auto* controls = series->findChild<QComboBox*>(QStringLiteral("cboControls"));
  ASSERT_NE(controls, nullptr);
  // Before the dialog opens, the combo offers two entries.
  ASSERT_EQ(controls->count(), 2) << "the worksheet's statistics and the library's sample";

  // The callback writes a second sample to the store file while the dialog is open, then rejects
  // the dialog. The combo grows to three only once Click returns.
  harness.dialogs.AnswerNextDialog([this](QDialog& dialog) {
    ControlSample added;
    added.name = "Clinic norms";
    added.stats = {"100", "15", "90", "12", "6.5", "40"};
    SampleStore(harness.samplesPath.toStdString()).Add(added);
    dialog.reject();
  });
  harness.Click("btnSamples");
  EXPECT_EQ(controls->count(), 3);
  EXPECT_NE(controls->findText(QStringLiteral("Clinic norms")), -1);
}

}  // namespace
