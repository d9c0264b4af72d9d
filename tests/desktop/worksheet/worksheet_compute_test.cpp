// The Compute button end to end: checks, the saved file, the report in the viewer and the
// switch between the two windows.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <chrono>
#include <clocale>
#include <functional>
#include <thread>
#include <variant>

#include "analysis/report.h"
#include "app/program_settings.h"
#include "desktop/worksheet/worksheet_harness.h"

namespace {

using Kind = DialogEvent::Kind;

class WorksheetComputeTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

void PressCompute(WorksheetHarness& harness) { harness.PressCompute(); }

// The report the analysis composes for the worked example, two-sided and without notes.
QStringList WorkedExampleReport(ProbabilityMode mode = ProbabilityMode::Default) {
  ReportRequest request;
  request.inputs = CaseInputs{100, 15, 90, 12, 6.5, 40, 110, 80};
  request.results =
      std::get<CaseResults>(AnalyseCase(request.inputs, LimitsChoice::TwoSided, {}, mode));
  QStringList lines;
  for (const auto& line : ComposeReport(request).lines) lines << QString::fromStdString(line);
  return lines;
}

TEST_F(WorksheetComputeTest, WorkedExampleSavesReportsAndSwitchesWindows) {
  WorksheetHarness harness;
  harness.Show();
  harness.SetFields(kWorkedExample);
  PressCompute(harness);

  EXPECT_TRUE(harness.dialogs.Events().empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor outlived the analysis";
  EXPECT_EQ(harness.SavedContent(), "100 15 90 12 6.5 40 110 80 ");
  EXPECT_TRUE(harness.Viewer().isVisible());
  EXPECT_FALSE(harness.Worksheet().isVisible());
  EXPECT_EQ(harness.Viewer().windowTitle().toStdString(),
            "Results viewer: " + std::string(kWindowTitle));
  const QStringList lines = harness.ReportLines();
  ExpectSameLines(lines, WorkedExampleReport());
  // Spot checks of figures taken from the worked example itself.
  EXPECT_EQ(lines.value(0), QString());
  EXPECT_TRUE(lines.contains(" Estimated correlation between X and Y =  0.7620 "));
  EXPECT_TRUE(lines.contains(" t value on  38 df =      -2.0084"));

  harness.ReturnToWorksheet();
  EXPECT_TRUE(harness.Worksheet().isVisible());
  EXPECT_FALSE(harness.Viewer().isVisible());
  EXPECT_TRUE(harness.HasFocus(harness.Field(7)));
}

TEST_F(WorksheetComputeTest, ASecondReportBeginsWithTheHyphenLine) {
  WorksheetHarness harness;
  harness.Show();
  harness.SetFields(kWorkedExample);
  PressCompute(harness);
  harness.ReturnToWorksheet();
  PressCompute(harness);
  const QStringList report = WorkedExampleReport();
  // The first report's closing empty line stays between the two reports.
  ExpectSameLines(harness.ReportLines(), report + QStringList{QString(36, QChar('-'))} + report);
}

// The viewer's remembered choice lives in the tests' own settings folder; each test starts and
// leaves it as on a first run, so the other tests compute in the default mode.
struct FirstRunSettings {
  FirstRunSettings() { ProgramSettings()->clear(); }
  ~FirstRunSettings() { ProgramSettings()->clear(); }
};

TEST_F(WorksheetComputeTest, ExactProbabilitiesInTheViewerMakeAnExactReport) {
  const FirstRunSettings settings;
  WorksheetHarness harness;
  harness.Show();
  harness.SetFields(kWorkedExample);
  harness.Viewer().findChild<QAction*>("mnuExactProbabilities")->trigger();
  PressCompute(harness);
  const QStringList exact = WorkedExampleReport(ProbabilityMode::Exact);
  ASSERT_NE(exact, WorkedExampleReport()) << "the exact mode's report should differ";
  ExpectSameLines(harness.ReportLines(), exact);
}

// The report is computed again from the inputs it was computed from, whatever the worksheet
// holds by then.
TEST_F(WorksheetComputeTest, ChangingExactProbabilitiesOffersToComputeTheLatestReportAgain) {
  const FirstRunSettings settings;
  WorksheetHarness harness;
  harness.Show();
  harness.SetFields(kWorkedExample);
  PressCompute(harness);
  harness.Field(7)->setText(QStringLiteral("120"));
  QAction* exactItem = harness.Viewer().findChild<QAction*>("mnuExactProbabilities");
  const QStringList before = harness.ReportLines();

  harness.dialogs.AnswerNextConfirm(false);
  exactItem->trigger();
  EXPECT_EQ(harness.dialogs.Texts(Kind::Confirm),
            std::vector<QString>{"Compute the latest report again with exact probabilities?"});
  EXPECT_EQ(harness.ReportLines(), before) << "No leaves the report as it is";
  EXPECT_TRUE(exactItem->isChecked());

  exactItem->trigger();
  EXPECT_EQ(harness.dialogs.Count(Kind::Confirm), 1) << "the report is in that mode already";

  harness.dialogs.AnswerNextConfirm(true);
  exactItem->trigger();
  ExpectSameLines(harness.ReportLines(), before + QStringList{QString(36, QChar('-'))} +
                                             WorkedExampleReport(ProbabilityMode::Exact));

  harness.dialogs.AnswerNextConfirm(false);
  exactItem->trigger();
  EXPECT_EQ(harness.dialogs.Texts(Kind::Confirm).back(),
            "Compute the latest report again without exact probabilities?");
}

TEST_F(WorksheetComputeTest, NotesAndLimitsChoiceReachTheReport) {
  WorksheetHarness harness;
  harness.Show();
  harness.SetFields(kWorkedExample);
  harness.Find<QPlainTextEdit>("memoComments")->setPlainText(QStringLiteral("first\nsecond"));
  harness.Find<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>().value(1)->click();
  PressCompute(harness);
  const QStringList lines = harness.ReportLines();
  EXPECT_TRUE(lines.contains(" User's Notes: first"));
  EXPECT_TRUE(lines.contains(QString(15, QChar(' ')) + "second"));
  EXPECT_TRUE(lines.contains(
      " Effect size (Z-OP) for discrepancy between obtained and predicted scores (plus 95% lower "
      "limit): "));
}

// Every check and its message is the model's (tests/core/desktop_models/worksheet_model_test.cpp);
// the window shows the message and gives the field the focus, with nothing saved or computed.
TEST_F(WorksheetComputeTest, ARejectedFieldWarnsAndTakesTheFocusWithNothingSaved) {
  struct Row {
    int field;
    const char* text;
    const char* message;
    const char* source;
  };
  const Row rows[] = {
      {1, "",
       "INPUT ERROR\r\r(  Mean for predictor variable (X) in sample used to build the equation:"
       "  )\r\rData has not been entered in this field.",
       "empty field"},
      {6, "3",
       "INPUT ERROR\r(  Sample size:  3.000  )\rThe value for sample size must be an integer "
       "greater than 3.",
       "sample size too small"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    WorksheetHarness harness;
    harness.Show();
    harness.SetFields(kWorkedExample);
    harness.Field(row.field)->setText(QString::fromLatin1(row.text));
    PressCompute(harness);
    EXPECT_EQ(harness.dialogs.Texts(Kind::Warning), std::vector<QString>{row.message});
    EXPECT_TRUE(harness.HasFocus(harness.Field(row.field)));
    EXPECT_EQ(harness.Field(row.field)->selectedText(), harness.Field(row.field)->text());
    EXPECT_FALSE(harness.SavedContent());
    EXPECT_TRUE(harness.Worksheet().isVisible());
    EXPECT_FALSE(harness.ViewerHoldsText());
  }
}

TEST_F(WorksheetComputeTest, AnImpossibleTInformsAfterSavingAndFocusesTheTField) {
  WorksheetHarness harness;
  harness.Show();
  harness.SetFields({"100", "15", "100", "12", "6.5", "40", "110", "80"});
  PressCompute(harness);
  // r = (15² + 12²) / (2 15 12) whatever t is, with equal means.
  EXPECT_EQ(harness.dialogs.Texts(Kind::Information),
            std::vector<QString>{QString::fromLatin1(kImpossibleTMessage.data()) +
                                 QStringLiteral("\rThe correlation of X and Y it implies would be "
                                                "1.025, not below 1. With equal means no t fits "
                                                "the other five figures.")});
  EXPECT_TRUE(harness.HasFocus(harness.Field(5)));
  EXPECT_EQ(harness.SavedContent(), "100 15 100 12 6.5 40 110 80 ");
  EXPECT_TRUE(harness.Worksheet().isVisible());
  EXPECT_FALSE(harness.Viewer().isVisible());
  EXPECT_FALSE(harness.ViewerHoldsText());
}

// The inputs file only spares retyping: its failures are shown and the report follows all the
// same. A read-only file stays untouched.
TEST_F(WorksheetComputeTest, AFailedSaveIsShownAndTheReportStillFollows) {
  struct Row {
    std::function<void(const QString&)> prepare;
    QString error;
    const char* source;
  };
  const Row rows[] = {
      {[](const QString& path) { QDir().rmdir(QFileInfo(path).path()); },
       "I/O error " + QString::number(ENOENT), "the folder is gone"},
      {[](const QString& path) {
         QFile file(path);
         file.open(QIODevice::WriteOnly);
         file.write("1 2 ");
         file.setPermissions(QFile::ReadOwner);
       },
       "File access denied", "a read-only file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    WorksheetHarness harness(row.prepare);
    harness.Show();
    harness.SetFields(kWorkedExample);
    PressCompute(harness);
    EXPECT_EQ(harness.dialogs.Texts(Kind::Error), std::vector<QString>{row.error});
    EXPECT_TRUE(harness.Viewer().isVisible());
    ExpectSameLines(harness.ReportLines(), WorkedExampleReport());
  }
}

// A folder where the file should be cannot be read at start nor replaced; each Compute says so
// once and still reports.
TEST_F(WorksheetComputeTest, AFolderInPlaceOfTheInputsFileStopsNoAnalysis) {
  WorksheetHarness harness([](const QString& path) { QDir().mkdir(path); });
  const std::vector<QString> folderError{"I/O error " + QString::number(EISDIR)};
  EXPECT_EQ(harness.dialogs.Texts(Kind::Error), folderError);
  harness.Show();
  harness.SetFields(kWorkedExample);
  PressCompute(harness);
  EXPECT_EQ(harness.dialogs.Texts(Kind::Error).size(), 2U);
  EXPECT_TRUE(harness.ViewerHoldsText());
}

TEST_F(WorksheetComputeTest, FieldsComputeAcceptsComeBackAsTheSameNumbers) {
  WorksheetHarness first;
  first.Show();
  first.SetFields({"1 000", "15", "990", "12", "6.5", "40", "-", "80"});
  PressCompute(first);
  ASSERT_EQ(first.SavedContent(), "1000 15 990 12 6.5 40 0 80 ");

  const auto saved = first.SavedContent();
  WorksheetHarness restarted(saved);
  EXPECT_EQ(restarted.Field(1)->text(), QStringLiteral("1000"));
  EXPECT_EQ(restarted.Field(3)->text(), QStringLiteral("990"));
  EXPECT_EQ(restarted.Field(6)->text(), QStringLiteral("40"));
}

}  // namespace

namespace {

// Threads of this process, from the system's own list.
int ThreadCount() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// An analysis that goes on until cancelled, looking at the request as often as the searches do,
// stands in for a case far from the sample. Cancel on the progress window ends it with nothing
// reported, the worksheet as it was and the inputs saved.
TEST_F(WorksheetComputeTest, CancelLeavesTheWorksheetAsItWasWithTheInputsSaved) {
  const WorksheetAnalyser untilCancelled =
      [](const WorksheetAnalysis&,
         const RunContext& context) -> std::variant<FieldRejection, AnalysedReport> {
    constexpr std::chrono::milliseconds kBetweenLooks{5};
    for (;;) {
      context.StopIfCancelled();
      std::this_thread::sleep_for(kBetweenLooks);
    }
  };
  WorksheetHarness harness([](const QString&) {}, {}, untilCancelled);
  harness.Show();
  auto farOut = kWorkedExample;
  farOut[kFieldCaseY - 1] = "20000";
  harness.SetFields(farOut);
  harness.dialogs.PressCancelOnProgress();
  const int threadsBefore = ThreadCount();
  PressCompute(harness);
  EXPECT_EQ(harness.dialogs.Count(Kind::Progress), 1);
  EXPECT_EQ(harness.dialogs.Count(Kind::ProgressClosed), 1);
  EXPECT_EQ(harness.dialogs.Events().size(), 2u) << "no warning and no error";
  EXPECT_TRUE(harness.Worksheet().isVisible());
  EXPECT_FALSE(harness.Viewer().isVisible());
  EXPECT_FALSE(harness.ViewerHoldsText());
  EXPECT_EQ(harness.SavedContent(), "100 15 90 12 6.5 40 110 20000 ");
  EXPECT_EQ(harness.Field(kFieldCaseY)->text(), "20000");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ThreadCount(), threadsBefore) << "a thread outlived the analysis";
}

}  // namespace
