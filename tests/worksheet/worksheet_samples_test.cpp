// The Samples... button: its place, its shortcut, and what Use leaves in the worksheet and in the
// report.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "sample_window/sample_picker.h"
#include "sample_window/samples_dialog.h"
#include "samples/sample_store.h"
#include "tests/worksheet/worksheet_harness.h"

namespace {

using Kind = DialogEvent::Kind;

// SetUp writes one sample into the harness's sample library before the form is shown, so the
// dialog always lists exactly that sample.
class WorksheetSamplesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ControlSample sample;
    sample.name = "Older adults";
    // The stats keep texts such as "100.0" and "6.50", which differ from the texts "100" and "6.5"
    // that give the same numbers, so the tests can tell stored texts from typed ones.
    sample.stats = {"100.0", "15", "90", "12", "6.50", "40"};
    sample.source = "Table 2, p. 14";
    SampleStore(harness.samplesPath.toStdString()).Add(sample);
    harness.Show();
  }

  SamplesDialog* OpenDialog() {
    harness.form->btnSamples->click();
    // Null when the click opened no SamplesDialog as a child of the form.
    return harness.form->findChild<SamplesDialog*>();
  }

  // Use on the library's only sample, then Compute.
  QStringList ReportAfterUse() {
    SamplesDialog* dialog = OpenDialog();
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
    // returning void; the empty list then makes the caller's checks fail instead of crashing.
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return {};
    dialog->btnUse->click();
    // Lets the events queued by Use run before the fields are changed.
    QApplication::processEvents();
    // Use fills only the first six fields, so fields 7 and 8 are typed in to give Compute all
    // eight.
    harness.Field(7)->setText(QStringLiteral("110"));
    harness.Field(8)->setText(QStringLiteral("80"));
    harness.form->cmdCompute->click();
    return harness.ReportLines();
  }

  WorksheetHarness harness;
};

TEST_F(WorksheetSamplesTest, TheButtonStandsInTheFreeSpaceOfTheButtonStrip) {
  const TfrmTemplate& form = *harness.form;
  EXPECT_EQ(form.btnSamples->text(), "Samples...");
  // The button's exact position and size are pinned, and the checks below keep it between Clear
  // Data and the case-series button, left of Exit.
  EXPECT_EQ(form.btnSamples->geometry(), QRect(386, 506, 94, 37));
  EXPECT_TRUE(form.btnSamples->font().bold());
  EXPECT_GT(form.btnSamples->x(), form.btnclearData->geometry().right());
  EXPECT_LT(form.btnSamples->geometry().right(), form.cmdCaseSeries->x());
  EXPECT_LT(form.cmdCaseSeries->geometry().right(), form.ExitBtn->x());

  // Help takes the strip for Close Help, which stands where Samples... does.
  harness.form->cmdHelp->setVisible(true);
  // Opening Help hides both buttons of the strip, and the return button brings them back.
  harness.form->cmdHelp->click();
  EXPECT_FALSE(form.btnSamples->isVisible());
  EXPECT_FALSE(form.cmdCaseSeries->isVisible());
  harness.form->cmdReturn->click();
  EXPECT_TRUE(form.btnSamples->isVisible());
  EXPECT_TRUE(form.cmdCaseSeries->isVisible());
}

TEST_F(WorksheetSamplesTest, CtrlLInANumericFieldOpensTheDialogWithoutAWarning) {
  harness.Field(3)->setFocus();
  QTest::keyClick(harness.Field(3), Qt::Key_L, Qt::ControlModifier);
  // QTRY_VERIFY keeps handling events until the dialog appears or the wait times out, since the
  // shortcut is handled through the event loop.
  QTRY_VERIFY(harness.form->findChild<SamplesDialog*>() != nullptr);
  // No dialog event means no warning about the key, and the empty field shows the L was not typed
  // into it.
  EXPECT_TRUE(harness.dialogs.Events().empty());
  EXPECT_EQ(harness.Field(3)->text(), "");
}

TEST_F(WorksheetSamplesTest, UseFillsTheSixFieldsSavesThemAndFocusesTheCasesX) {
  SamplesDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->picker->list->topLevelItemCount(), 1);
  dialog->btnUse->click();
  QApplication::processEvents();
  const std::array<QString, 6> expected = {"100.0", "15", "90", "12", "6.50", "40"};
  // The texts arrive exactly as stored, so "100.0" and "6.50" are not reformatted.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(harness.Field(k)->text(), expected[k - 1]);
  EXPECT_TRUE(harness.HasFocus(harness.Field(7)));
  // The very file a Compute of the same texts writes.
  WorksheetHarness typed;
  // A second harness with its own temporary folder types the same six texts and saves them; the
  // two saved files must then match exactly.
  typed.Show();
  typed.SetFields({"100.0", "15", "90", "12", "6.50", "40", "", ""});
  typed.form->SaveCurrentData();
  EXPECT_EQ(harness.SavedContent(), typed.SavedContent());
}

TEST_F(WorksheetSamplesTest, AReportFromAnUnchangedSampleNamesItAfterTheNotes) {
  const QStringList report = ReportAfterUse();
  const qsizetype line = report.indexOf(
      QStringLiteral(" Control sample from the library: Older adults; source: Table 2, p. 14"));
  ASSERT_GE(line, 0);
  EXPECT_EQ(report[line + 1], " ");
  EXPECT_EQ(report[line + 2], " INPUTS:");
}

TEST_F(WorksheetSamplesTest, ChangedOrTypedStatisticsGiveTheReportAsBefore) {
  WorksheetHarness typed;
  typed.Show();
  // Typed with "6.5", the same text the sample's field is changed to below, so the two reports can
  // match line for line.
  typed.SetFields({"100.0", "15", "90", "12", "6.5", "40", "110", "80"});
  typed.form->cmdCompute->click();
  const QStringList typedReport = typed.ReportLines();

  SamplesDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->btnUse->click();
  QApplication::processEvents();
  // Replacing "6.50" with "6.5" keeps the number but not the stored text, so the report must equal
  // the typed one, without the sample line.
  harness.Field(5)->setText(QStringLiteral("6.5"));  // the same t, but not the text stored
  harness.Field(7)->setText(QStringLiteral("110"));
  harness.Field(8)->setText(QStringLiteral("80"));
  harness.form->cmdCompute->click();
  QStringList changed = harness.ReportLines();
  ExpectSameLines(changed, typedReport);
}

}  // namespace
