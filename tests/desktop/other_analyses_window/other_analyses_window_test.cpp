// The "Other analyses..." window offscreen: the fields each analysis shows, Compute's report,
// picture and entry in the session's log, a refusal on its field, and a library sample taken into
// the fields.

#include "other_analyses_window/other_analyses_window.h"

#include <gtest/gtest.h>

#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "descriptions/limits.h"
#include "desktop_models/report_log.h"
#include "plot/distribution_chart.h"
#include "samples/sample_store.h"
#include "support/results_button.h"
#include "support/scripted_dialogs.h"

namespace {

// Each test gets a fresh window over an empty sample library in its own temporary folder, together
// with the report log and viewer widget the window is handed. window is declared last, so it is
// destroyed before the log, viewer and dialogs it was given.
class OtherAnalysesWindowTest : public ::testing::Test {
 protected:
  OtherAnalysesWindowTest() { Open(); }

  void Open() {
    OtherAnalysesSetup setup;
    // The library file lives in the temporary folder, so samples added by one test vanish with it.
    setup.samplesLibraryPath = LibraryPath();
    setup.reports = &reports;
    setup.viewer = &viewer;
    window = std::make_unique<OtherAnalysesWindow>(dialogs, setup);
    window->show();
  }

  std::string LibraryPath() const {
    return folder.filePath(QStringLiteral("samples.sqlite")).toStdString();
  }

  // The window's control of that name; the test fails when there is none.
  template <class T>
  T* Find(const char* name) const {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    // Records a missing control as a failure naming it, but still returns, so the test carries on.
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QLineEdit* Field(CaseField field) const {
    // Each field's object name is its key in the core's field description.
    return Find<QLineEdit>(std::string(InfoOf(field).key).c_str());
  }

  void Type(CaseField field, const QString& text) {
    QLineEdit* edit = Field(field);
    // Selecting first makes the typed keys replace the old text, as a user typing over the field
    // would.
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  // The published example of one score against its controls.
  void TypeOneScoreExample() {
    Type(CaseField::Mean, QStringLiteral("12.78"));
    Type(CaseField::Sd, QStringLiteral("3.45"));
    Type(CaseField::N, QStringLiteral("16"));
    Type(CaseField::Case, QStringLiteral("4"));
  }

  void Choose(QComboBox* box, int index) {
    // setCurrentIndex alone emits only the index-change signals. activated, the user-choice
    // signal, is emitted by hand so that the window reacts as it would to a pick from the list.
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  ReportLog reports;
  QWidget viewer;
  std::unique_ptr<OtherAnalysesWindow> window;
};

TEST_F(OtherAnalysesWindowTest, EachAnalysisShowsTheFieldsItReads) {
  // Switching the analysis through the combo box must show exactly the fields that analysis reads
  // and hide the rest. The tail group is enabled only for the one-score analysis.
  for (std::size_t i = 0; i < kSingleCaseAnalyses.size(); ++i) {
    const SingleCaseAnalysis analysis = kSingleCaseAnalyses[i];
    Find<QComboBox>("cboAnalysis")->setCurrentIndex(static_cast<int>(i));
    for (const CaseField field : kAllCaseFields)
      EXPECT_EQ(Field(field)->isVisible(), Reads(analysis, field))
          << AnalysisName(analysis) << " " << InfoOf(field).key;
    EXPECT_EQ(Find<QGroupBox>("grpTail")->isEnabled(), analysis == SingleCaseAnalysis::Score);
  }
}

// The window offers the analyses, limits and tails in the core's words, as the page and the
// command line name them.
TEST_F(OtherAnalysesWindowTest, ChoicesAreWordedAsTheCoreDescribesThem) {
  ASSERT_EQ(Find<QComboBox>("cboAnalysis")->count(), static_cast<int>(kSingleCaseAnalyses.size()));
  for (std::size_t i = 0; i < kSingleCaseAnalyses.size(); ++i)
    EXPECT_EQ(Find<QComboBox>("cboAnalysis")->itemText(static_cast<int>(i)).toStdString(),
              AnalysisTitle(kSingleCaseAnalyses[i]));
  // Collects the radio captions in the order findChildren returns them, to compare with the core's
  // order of choices.
  const auto captions = [](const QGroupBox* box) {
    std::vector<std::string> texts;
    for (const auto* radio : box->findChildren<QRadioButton*>())
      texts.push_back(radio->text().toStdString());
    return texts;
  };
  std::vector<std::string> limits;
  for (const LimitsChoice choice : kLimitsChoices) limits.emplace_back(LimitsLabel(choice));
  EXPECT_EQ(captions(Find<QGroupBox>("grpLimits")), limits);
  std::vector<std::string> tails;
  for (const Tail tail : kTails) tails.emplace_back(TailQuestion(tail));
  EXPECT_EQ(captions(Find<QGroupBox>("grpTail")), tails);
}

TEST_F(OtherAnalysesWindowTest, ComputeShowsTheReportAndSendsItToTheViewer) {
  TypeOneScoreExample();
  Find<QPushButton>("cmdCompute")->click();
  // No dialog at all means the entries were accepted without a warning or an error.
  EXPECT_TRUE(dialogs.Events().empty());
  const QString report = Find<QPlainTextEdit>("memoReport")->toPlainText();
  EXPECT_TRUE(report.contains(QStringLiteral("Summary: The case's score (4.00)")))
      << report.toStdString();
  // The log must hold the same text as the memo; trimming ignores the line breaks around it.
  EXPECT_EQ(QString::fromStdString(reports.Text()).trimmed(), report.trimmed());
  // A one-score report has no regression values: its sentence and picture go with it instead.
  EXPECT_EQ(reports.LatestReport(), nullptr);
  ASSERT_NE(reports.LatestExtras(), nullptr);
  EXPECT_TRUE(report.contains(QString::fromStdString(reports.LatestExtras()->summary.plain)));
  EXPECT_DOUBLE_EQ(reports.LatestExtras()->distribution.caseValue, 4);
  EXPECT_TRUE(viewer.isVisible());
  // The case's line, found in the chart by its object name, must be drawn at the case's score of
  // 4.
  auto* caseLine = Find<QChartView>("chartView")
                       ->chart()
                       ->findChild<QLineSeries*>(QString::fromLatin1(kCaseLineName));
  ASSERT_NE(caseLine, nullptr);
  EXPECT_DOUBLE_EQ(caseLine->at(0).x(), 4);
}

// A decimal comma as many keyboards type it, and a number pasted from a PDF's table with the
// blanks around it, are the numbers they look like.
TEST_F(OtherAnalysesWindowTest, ACommaIsThePointAndBlanksAroundAPasteGo) {
  Type(CaseField::Mean, QStringLiteral("12,78"));
  // The field rewrites the comma as it is typed, so its text already reads with a point.
  EXPECT_EQ(Field(CaseField::Mean)->text(), QStringLiteral("12.78"));
  Field(CaseField::Sd)->insert(QStringLiteral(" 3,45 "));
  EXPECT_EQ(Field(CaseField::Sd)->text(), QStringLiteral("3.45"));
  // The trailing CR LF of a pasted cell must be dropped, so that N still reads as 16 and Compute
  // raises no dialog.
  Field(CaseField::N)->insert(QStringLiteral("16\r\n"));
  Type(CaseField::Case, QStringLiteral("4"));
  Find<QPushButton>("cmdCompute")->click();
  EXPECT_TRUE(dialogs.Events().empty());
  EXPECT_TRUE(Find<QPlainTextEdit>("memoReport")
                  ->toPlainText()
                  .contains(QStringLiteral("Summary: The case's score (4.00)")));
}

TEST_F(OtherAnalysesWindowTest, ResultsBringsTheViewerBackOnceItHoldsReports) {
  ExpectResultsBringsBackTheViewer(*window, reports, viewer);
}

TEST_F(OtherAnalysesWindowTest, EnterComputesAndEscapeCloses) {
  TypeOneScoreExample();
  // Return in a field runs Compute, seen by the log now holding text; Escape then closes the
  // window.
  QTest::keyClick(Field(CaseField::Case), Qt::Key_Return);
  EXPECT_TRUE(reports.HasText()) << "computed";
  QTest::keyClick(Field(CaseField::Case), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

// As the case series marks results that no longer fit; switching the analysis marks it too.
TEST_F(OtherAnalysesWindowTest, AReportIsMarkedOutOfDateOnceItsEntriesChange) {
  // The mark shows whether the entries no longer match the last computed report. It stays hidden
  // before any report and after each Compute. It appears after an edit or after choosing another
  // analysis or other limits. It hides again when the choices return to those reported.
  auto* mark = Find<QLabel>("lblOutOfDate");
  TypeOneScoreExample();
  EXPECT_FALSE(mark->isVisible()) << "no report yet";
  Find<QPushButton>("cmdCompute")->click();
  EXPECT_FALSE(mark->isVisible());
  Type(CaseField::Case, QStringLiteral("5"));
  EXPECT_TRUE(mark->isVisible());
  Find<QPushButton>("cmdCompute")->click();
  EXPECT_FALSE(mark->isVisible());
  Find<QComboBox>("cboAnalysis")->setCurrentIndex(1);
  EXPECT_TRUE(mark->isVisible()) << "another analysis";
  Find<QComboBox>("cboAnalysis")->setCurrentIndex(0);
  EXPECT_FALSE(mark->isVisible()) << "back to the one reported";
  Find<QGroupBox>("grpLimits")->findChildren<QRadioButton*>().at(1)->click();
  EXPECT_TRUE(mark->isVisible()) << "other limits";
}

TEST_F(OtherAnalysesWindowTest, ThePictureIsSavedWhereTheUserChooses) {
  auto* save = Find<QPushButton>("cmdSavePicture");
  // Save Picture stays disabled until a Compute has drawn a picture.
  EXPECT_FALSE(save->isEnabled()) << "no picture yet";
  TypeOneScoreExample();
  Find<QPushButton>("cmdCompute")->click();
  const QString path = folder.filePath(QStringLiteral("picture.png"));
  dialogs.AnswerNextSaveFile(path);
  save->click();
  // Exactly one save dialog, answered with the path, and no error box: the file is written where
  // the answer points.
  EXPECT_EQ(dialogs.Count(DialogEvent::Kind::SaveFile), 1);
  EXPECT_EQ(dialogs.Count(DialogEvent::Kind::Error), 0);
  const QImage saved(path);
  ASSERT_FALSE(saved.isNull());
  // The saved image has the size of a grab of the chart view, so the picture is the view as shown.
  EXPECT_EQ(saved.size(), Find<QChartView>("chartView")->grab().size());
  EXPECT_EQ(Find<QStatusBar>("statusBar")->currentMessage(), QStringLiteral("Saved to ") + path);
}

TEST_F(OtherAnalysesWindowTest, ABadEntryIsRefusedOnItsFieldAndNothingIsSent) {
  Find<QComboBox>("cboAnalysis")->setCurrentIndex(1);  // the difference of two scores
  // The texts pair with the fields below by position; only the correlation of 1.5 lies outside its
  // range.
  const char* texts[] = {"100", "15", "90", "12", "1.5", "40", "110", "80"};
  const CaseField fields[] = {CaseField::MeanX, CaseField::SdX, CaseField::MeanY, CaseField::SdY,
                              CaseField::R,     CaseField::N,   CaseField::CaseX, CaseField::CaseY};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    Type(fields[i], QString::fromLatin1(texts[i]));
  Find<QPushButton>("cmdCompute")->click();
  // One error box, naming the correlation, with focus moved to that field so the user can correct
  // it at once.
  ASSERT_EQ(dialogs.Events().size(), 1U);
  EXPECT_TRUE(dialogs.Events()[0].text.contains(QStringLiteral("Correlation")))
      << dialogs.Events()[0].text.toStdString();
  EXPECT_EQ(window->focusWidget(), Field(CaseField::R));
  // A refused entry leaves both the log and the memo empty.
  EXPECT_FALSE(reports.HasText());
  EXPECT_TRUE(Find<QPlainTextEdit>("memoReport")->toPlainText().isEmpty());
}

TEST_F(OtherAnalysesWindowTest, ALibrarySampleFillsTheFieldsAndIsNamedInTheReport) {
  ControlSample sample;
  sample.name = "Norms 2020";
  sample.labelX = "Naming";
  sample.labelY = "Fluency";
  // r = 0.5: the paired t is 10 sqrt(40) / sqrt(189).
  sample.stats = {"100", "15", "90", "12", "4.60043706228236", "40"};
  // The sample is written to the library on disk and the window reloads it, as it would after
  // another window adds one.
  SampleStore(LibraryPath()).Add(sample);
  window->ReloadSamples();
  Find<QComboBox>("cboAnalysis")->setCurrentIndex(3);  // the regression with r given
  // Index 0 is the entry for no sample, as the last check shows; index 1 is the sample just added.
  Choose(Find<QComboBox>("cboSample"), 1);
  EXPECT_EQ(Field(CaseField::MeanY)->text(), QStringLiteral("90"));
  // The R field shows 0.5, the correlation worked back from the stored paired t.
  EXPECT_EQ(Field(CaseField::R)->text(), QStringLiteral("0.5"));
  Type(CaseField::CaseX, QStringLiteral("110"));
  Type(CaseField::CaseY, QStringLiteral("75"));
  Find<QPushButton>("cmdCompute")->click();
  EXPECT_TRUE(Find<QPlainTextEdit>("memoReport")
                  ->toPlainText()
                  .contains(QStringLiteral("Control sample from the library: Norms 2020")));
  const ReportedCase* latest = reports.LatestReport();
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->labels.y, "Fluency");
  // With r = 0.5 the slope is 0.5 * 12 / 15 = 0.4, so the predicted Y for X = 110 is 90 + 0.4 * 10
  // = 94, and 75 - 94 = -19.
  EXPECT_DOUBLE_EQ(static_cast<double>(latest->results.discrepancy), -19);
  // A control value typed by hand: the sample no longer describes the controls.
  Type(CaseField::SdY, QStringLiteral("13"));
  // Editing a control statistic returns the sample choice to index 0, so the report stops naming a
  // sample the fields no longer match.
  EXPECT_EQ(Find<QComboBox>("cboSample")->currentIndex(), 0);
}

}  // namespace
