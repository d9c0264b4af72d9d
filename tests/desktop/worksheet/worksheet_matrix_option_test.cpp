// The matrix option: the guidance on matrix files, the matrix step of Compute, the matrix section
// of the saved-inputs file, and saved-inputs files whose template sections are damaged.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <clocale>

#include "core/desktop_models/template_configs.h"
#include "desktop/matrix/matrix_form_driver.h"
#include "desktop/worksheet/worksheet_harness.h"

namespace {

using Kind = DialogEvent::Kind;

constexpr int kOrder = kTestMatrixOrder;

class WorksheetMatrixOptionTest : public ::testing::Test {
 protected:
  // The C locale makes C-library conversions use a point, so a comma is not taken as a decimal
  // separator.
  void SetUp() override { std::setlocale(LC_ALL, "C"); }

  // Presses Compute and works the matrix form with actions while it is open.
  static void ComputeThroughMatrixForm(WorksheetHarness& harness,
                                       const std::function<void(QDialog&)>& actions) {
    // DriveMatrixForm reports whether the form was still open afterwards, so each set of actions
    // must close it.
    const bool leftOpen = DriveMatrixForm(actions, [&] { harness.PressCompute(); });
    EXPECT_FALSE(leftOpen);
  }
};

TEST_F(WorksheetMatrixOptionTest, HelpReplacesTheThreeButtonsAndCloseHelpRestoresThem) {
  WorksheetHarness harness(std::nullopt, MatrixConfig());
  harness.Show();
  auto* help = harness.Find<QPushButton>("cmdHelp");
  ASSERT_TRUE(help->isVisible());
  EXPECT_EQ(help->text(), QStringLiteral("Help with &matrix..."));
  auto* guidance = harness.Find<QGroupBox>("pnlHelp");
  auto* closeHelp = harness.Find<QPushButton>("cmdReturn");
  std::vector<QWidget*> mainButtons;
  for (const char* name : {"cmdCompute", "btnclearData", "ExitBtn"})
    mainButtons.push_back(harness.Find<QWidget>(name));

  // Help hides Compute, Clear data and Exit, and shows the guidance panel and Close help in their
  // place.
  harness.Click("cmdHelp");
  EXPECT_TRUE(guidance->isVisible());
  EXPECT_EQ(guidance->pos(), QPoint(12, 142));
  EXPECT_TRUE(closeHelp->isVisible());
  for (QWidget* button : mainButtons) EXPECT_FALSE(button->isVisible());

  harness.Click("cmdReturn");
  EXPECT_FALSE(guidance->isVisible());
  EXPECT_FALSE(closeHelp->isVisible());
  for (QWidget* button : mainButtons) EXPECT_TRUE(button->isVisible());
  // The panel keeps its place at (12, 142) across being shown and hidden.
  EXPECT_EQ(guidance->pos(), QPoint(12, 142));
  EXPECT_TRUE(harness.dialogs.Events().empty());
}

TEST_F(WorksheetMatrixOptionTest, GuidanceTextsKeepTheirLinesAndTrailingBlanks) {
  WorksheetHarness harness;
  const QStringList guidance =
      harness.Find<QPlainTextEdit>("memoHelp")->toPlainText().split(QChar('\n'));
  ASSERT_EQ(guidance.size(), 9);
  EXPECT_EQ(guidance[0], QStringLiteral("The file containing the correlation matrix must have "
                                        "either an .mtx extension (this is the "));
  EXPECT_TRUE(guidance[1].endsWith(QStringLiteral(", or a  .txt extension (files created by ")));
  EXPECT_EQ(guidance[3], QString());
  EXPECT_EQ(guidance[8], QStringLiteral("then it should take the form below:"));
  EXPECT_EQ(harness.Find<QPlainTextEdit>("Memo1")->toPlainText(),
            QStringLiteral("Title: A sample matrix with four variables\n"
                           "1.000\n0.234 1.000\n0.435 0.346 1.000\n"
                           "0.664 0.564 0.389 1.000"));
  EXPECT_EQ(harness.Find<QLabel>("Labelx")->text(),
            QStringLiteral("Title: This is a correlation matrix"));
  EXPECT_EQ(harness.Find<QLabel>("Label9")->text(), QStringLiteral("Input 8 :"));
}

TEST_F(WorksheetMatrixOptionTest, ContinueKeepsTheMatrixThenSavesAndReportsIt) {
  WorksheetHarness harness(std::nullopt, MatrixConfig());
  harness.Show();
  harness.SetFields(kWorkedExample);
  ComputeThroughMatrixForm(harness, [](QDialog& matrixForm) {
    // Started from the identity: nothing was loaded.
    EXPECT_EQ(FindCell(matrixForm, "mat1x2")->text(), QStringLiteral("0.000"));
    // Only upper-triangle cells are edited. The form starts from the identity, so every other cell
    // holds 0.000 or, on the diagonal, 1.
    SetCell(matrixForm, "mat1x2", "0.5");
    SetCell(matrixForm, "mat1x3", "0.3");
    SetCell(matrixForm, "mat2x3", "-0.2");
    Press(matrixForm, "CloseBtn");
  });

  EXPECT_EQ(harness.SavedContent(),
            "100 15 90 12 6.5 40 110 80  1.000 0.500 1.000 0.300 -0.200 1.000");
  EXPECT_TRUE(harness.Viewer().isVisible());
  const QStringList lines = harness.ReportLines();
  const QStringList section = {" Correlation matrix:",
                               " 1:  1.000 ",
                               " 2:  0.500  1.000 ",
                               " 3:  0.300 -0.200  1.000 ",
                               "",
                               " OUTPUTS:"};
  ExpectSection(lines, section);
}

TEST_F(WorksheetMatrixOptionTest, ReturnToWorksheetAbandonsTheCompute) {
  WorksheetHarness harness(std::nullopt, MatrixConfig());
  harness.Show();
  harness.SetFields(kWorkedExample);
  ComputeThroughMatrixForm(harness, [](QDialog& matrixForm) {
    SetCell(matrixForm, "mat1x2", "0.5");
    Press(matrixForm, "ReturnBtn");
  });
  // Return abandons Compute before anything is saved, so no file exists and no report opens.
  EXPECT_EQ(harness.SavedContent(), std::nullopt);
  EXPECT_FALSE(harness.Viewer().isVisible());
  EXPECT_TRUE(harness.Worksheet().isVisible());
  EXPECT_TRUE(harness.dialogs.Events().empty());
}

TEST_F(WorksheetMatrixOptionTest, ASavedMatrixIsReadIntoTheUpperTriangleAndOffered) {
  // Field 8 holds the number of variables; the diagonal reads 1 whatever the file says.
  WorksheetHarness harness(std::string("1 2 3 4 5 10 7 3 1.000 0.500 0.9 0.300 -0.200 1.000"),
                           MatrixConfig(8));
  harness.Show();
  EXPECT_TRUE(harness.dialogs.Events().empty());
  // A matrix read from the file turns Compute into Continue.
  EXPECT_EQ(harness.Find<QPushButton>("cmdCompute")->text(), QStringLiteral("&Continue"));

  ComputeThroughMatrixForm(harness, [](QDialog& matrixForm) {
    EXPECT_EQ(FindCell(matrixForm, "mat1x2")->text(), QStringLiteral("0.500"));
    EXPECT_EQ(FindCell(matrixForm, "mat2x3")->text(), QStringLiteral("-0.200"));
    Press(matrixForm, "ReturnBtn");
  });
}

TEST_F(WorksheetMatrixOptionTest, DamagedTemplateSectionsAreReportedAndTheWorksheetGoesOn) {
  TemplateConfig grid;
  grid.UseGrid = true;
  const TemplateConfig matrix = MatrixConfig(8);
  struct Row {
    const TemplateConfig* config;
    const char* content;
    const char* error;
    const char* source;
    int gridCols = 0;  // the grid's size afterwards: the configured one unless the file's was
    int gridRows = 0;  // accepted before the damage
  };
  const Row rows[] = {
      {&grid, "2.5 2 1 1 1 10 ", "'2.5' is not a valid integer value", "fractional columns", 4, 7},
      {&grid, "-1 2 1 1 1 10 ",
       "The saved-inputs file asks for -1 grid columns; the worksheet holds 0 to 6",
       "negative columns", 4, 7},
      {&grid, "2 2000 1 1 1 10 ",
       "The saved-inputs file asks for 2000 grid rows; the worksheet holds 0 to 1000",
       "too many rows", 4, 7},
      {&grid, "2 2 1 1 1 10 1 2 x 4", "Invalid numeric input", "a letter among the cells", 2, 2},
      {&matrix, "1 1 1 1 1 10 1 21 1",
       "The saved-inputs file asks for 21 matrix variables; the "
       "worksheet holds 0 to 20",
       "a matrix larger than CorrMatrix"},
      {&matrix, "1 1 1 1 1 10 1 2.5 1", "'2.5' is not a valid integer value", "a fractional order"},
      {&matrix, "1 1 1 1 1 10 1 2 1 0,5 1", "Invalid numeric input", "a decimal comma"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    WorksheetHarness harness(std::string(row.content), *row.config);
    harness.Show();
    EXPECT_EQ(harness.dialogs.Texts(Kind::Error),
              std::vector<QString>{QString::fromLatin1(row.error)});
    // Compute stays Compute, so no matrix was taken from a damaged section.
    EXPECT_EQ(harness.Find<QPushButton>("cmdCompute")->text(), QStringLiteral("&Compute"));
    if (row.config->UseGrid) {
      // The grid has its cells, numbered and ready for data.
      const auto* grid = harness.Find<QTableWidget>("grdData");
      EXPECT_EQ(grid->columnCount(), row.gridCols + 1);
      ASSERT_EQ(grid->rowCount(), row.gridRows);
      // The ASSERT above guarantees the last row exists, and it carries its 1-based number.
      EXPECT_EQ(grid->item(row.gridRows - 1, 0)->text(), QString::number(row.gridRows));
      EXPECT_TRUE(harness.Find<QLabel>("lblGridColumnsTitle")->isVisible());
      harness.SetFields(kWorkedExample);
      // Compute still runs through to the report after the damaged read.
      harness.PressCompute();
      EXPECT_TRUE(harness.Viewer().isVisible());
    }
    harness.dialogs.AnswerNextConfirm(true);
    harness.Click("btnclearData");
    // After a confirmed Clear data no saved-inputs file is left, even in the grid cases where
    // Compute has just run.
    EXPECT_EQ(harness.SavedContent(), std::nullopt);
    // The single error from reading the file is the only one, so neither Compute nor Clear data
    // raised another.
    EXPECT_EQ(harness.dialogs.Count(Kind::Error), 1);
  }
}

}  // namespace
