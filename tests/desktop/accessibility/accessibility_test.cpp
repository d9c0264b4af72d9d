// What a screen reader hears: every input, button and text area of each window, reached through
// Qt's accessibility interfaces as assistive technology reaches it, has a name and a description.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "accessibility/accessible_controls.h"
#include "analysis/case_analysis.h"
#include "analysis/program_identity.h"
#include "app/desktop.h"
#include "case_series_window/case_series_window.h"
#include "core/analysis/worked_example.h"
#include "desktop_models/report_log.h"
#include "desktop_models/worksheet_model.h"
#include "matrix/square_matrix_form.h"
#include "other_analyses_window/other_analyses_window.h"
#include "plot/plot_window.h"
#include "samples_dialog/samples_dialog.h"
#include "support/scripted_dialogs.h"

namespace {

// Roles counted and checked as controls; a node with any other role is only searched for controls
// below it.
bool IsControlRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
      return true;
    default:
      return false;
  }
}

// Each visible control below the interface, as "role 'name' / 'description'" when either is
// missing; the controls found are counted so an empty walk cannot pass.
void CollectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int& controls) {
  // Walks the accessible tree depth first, through every child the interface reports.
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    // A null child or a hidden one, and so everything under it, is skipped.
    if (child == nullptr || child->state().invisible) continue;
    if (IsControlRole(child->role())) {
      ++controls;
      const QString name = child->text(QAccessible::Name);
      const QString description = child->text(QAccessible::Description);
      // Trimmed, so a name or description of spaces only counts as missing.
      if (name.trimmed().isEmpty() || description.trimmed().isEmpty()) {
        const QObject* object = child->object();
        // The object's name identifies the control in the failure message; a control without a
        // QObject is listed with an empty one.
        unnamed << QStringLiteral("%1 (role %2): '%3' / '%4'")
                       .arg(object ? object->objectName() : QString())
                       .arg(int(child->role()))
                       .arg(name, description);
      }
      continue;  // a table's cells and a combo box's list speak through the control
    }
    CollectUnnamed(child, unnamed, controls);
  }
}

// Asks the widget's accessible interface for one text, as a screen reader would.
QString Spoken(QWidget* widget, QAccessible::Text text) {
  return QAccessible::queryAccessibleInterface(widget)->text(text);
}

class Accessibility : public ::testing::Test {
 protected:
  // Runs once with the running application, before any test builds a window.
  static void SetUpTestSuite() { DescribeControlsOfEveryWindow(*qApp); }

  void ExpectEveryControlSpoken(QWidget& window) {
    // Shown first: a hidden window reports its children invisible and the walk would skip them
    // all.
    window.show();
    QStringList unnamed;
    int controls = 0;
    CollectUnnamed(QAccessible::queryAccessibleInterface(&window), unnamed, controls);
    EXPECT_GT(controls, 0) << window.objectName().toStdString();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QChar('\n')).toStdString();
  }

  // The Desktop's two file paths lie in the test's own temporary folder.
  std::unique_ptr<Desktop> NewDesktop() {
    return std::make_unique<Desktop>(
        dialogs, DesktopSetup{folder.filePath(QStringLiteral("quenlock.txt")),
                              folder.filePath(QStringLiteral("samples.sqlite")), [] {}});
  }

  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  AnalysisOptions options;
  // Declared after options, which it is built from, since members are built in declaration order.
  WorksheetModel worksheet{{}, options};
  ReportLog reports;
};

TEST_F(Accessibility, TheEightFieldsAreNamedByTheirPromptsAndTheButtonsByTheirCaptions) {
  const auto desktop = NewDesktop();
  QWidget* worksheet = &desktop->Worksheet();
  worksheet->show();
  // Fields 1 to NumFields-1 are found as txtInput1 and on; the last as txtinput8, spelled so in
  // the window.
  for (int k = 1; k <= NumFields; ++k) {
    QString prompt = QString::fromLatin1(kFieldPrompts[k - 1]);
    QWidget* field = worksheet->findChild<QWidget*>(
        k < NumFields ? QStringLiteral("txtInput%1").arg(k) : QStringLiteral("txtinput8"));
    ASSERT_NE(field, nullptr) << k;
    const QString name = Spoken(field, QAccessible::Name);
    // The name must start the prompt and be at most two characters shorter: for a 12-character
    // prompt, names of 10 to 12 that begin it pass.
    EXPECT_TRUE(prompt.startsWith(name) && name.size() >= prompt.size() - 2)
        << "field " << k << ": " << name.toStdString();
    EXPECT_TRUE(Spoken(field, QAccessible::Description).startsWith(name));
  }
  for (const char* caption : {"Compute", "Clear Data", "Exit", "Samples..."}) {
    QPushButton* button = nullptr;
    // The '&' that marks a shortcut is dropped before comparing; if several buttons match, the
    // last is kept.
    for (QPushButton* candidate : worksheet->findChildren<QPushButton*>())
      if (candidate->text().remove(QChar('&')).trimmed() == QString::fromLatin1(caption))
        button = candidate;
    ASSERT_NE(button, nullptr) << caption;
    EXPECT_EQ(Spoken(button, QAccessible::Name).trimmed(), QString::fromLatin1(caption));
    EXPECT_FALSE(Spoken(button, QAccessible::Description).isEmpty()) << caption;
  }
}

TEST_F(Accessibility, EveryControlOfEveryWindowHasANameAndADescription) {
  const auto desktop = NewDesktop();
  ExpectEveryControlSpoken(desktop->Worksheet());
  ExpectEveryControlSpoken(desktop->Viewer());

  // The dialog keeps its library in the temporary folder; the statistics callback returns empty
  // statistics.
  std::unique_ptr<SamplesDialog> samples(SamplesDialog::Create(
      dialogs, folder.filePath(QStringLiteral("library.sqlite")), [] { return SampleStats{}; },
      nullptr));
  ASSERT_NE(samples, nullptr);
  ExpectEveryControlSpoken(*samples);

  // The plot is given the worked example's inputs and the case results its two-sided analysis
  // produced; std::get requires the outcome to hold CaseResults.
  const AnalysisOutcome outcome =
      AnalyseCase(WorkedExampleInputs(), LimitsChoice::TwoSided, RunContext{});
  PlotWindow plot(
      dialogs, {WorkedExampleInputs(), std::get<CaseResults>(outcome), LimitsChoice::TwoSided, {}});
  ExpectEveryControlSpoken(plot);

  // The series window is given the fixture's worksheet model and report log, the other analyses
  // window only the log.
  CaseSeriesWindow series(dialogs, {worksheet, reports, QString(), nullptr});
  ExpectEveryControlSpoken(series);

  OtherAnalysesWindow otherAnalyses(dialogs, {"", &reports, nullptr});
  ExpectEveryControlSpoken(otherAnalyses);

  WorkMatrix values{};
  constexpr int kOrder = 3;
  // A 3 by 3 form over a value-initialised WorkMatrix.
  SquareMatrixForm matrix(dialogs, nullptr, {kOrder, kOrder}, true, values,
                          {QStringLiteral("Matrix Entry"), QString(), QString()});
  ExpectEveryControlSpoken(matrix);
}

// The tables have no label beside them; the labelled inputs are named by their labels. (A combo
// box is named by its current text on this platform, its label reached as a relation.)
TEST_F(Accessibility, TheCaseSeriesWindowNamesItsTablesAndInputs) {
  CaseSeriesWindow series(dialogs, {worksheet, reports, QString(), nullptr});
  series.show();
  // Looks a control up by object name, recording a failure when it is absent.
  const auto control = [&series](const char* name) {
    QWidget* widget = series.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  };
  const std::pair<const char*, QString> named[] = {
      {"cases", QStringLiteral("Cases")},
      {"resultsTable", QStringLiteral("Results")},
      {"spnThreshold", QStringLiteral("Mark cases with a one-tailed p below")},
      {"cmdImport", QStringLiteral("Import...")},
  };
  for (const auto& [widget, name] : named) {
    EXPECT_EQ(Spoken(control(widget), QAccessible::Name), name);
    // The description must say more than the name: it is strictly longer.
    EXPECT_GT(Spoken(control(widget), QAccessible::Description).size(), name.size())
        << name.toStdString();
  }
  // The combo box is named by its current text, so only its description is checked.
  EXPECT_TRUE(Spoken(control("cboControls"), QAccessible::Description)
                  .contains(QStringLiteral("control sample")));
}

// A caption that changes while the window is away is what the screen reader hears next time.
TEST_F(Accessibility, ANameGivenFromACaptionFollowsTheCaption) {
  QWidget window;
  // Owned by the window, which deletes it.
  auto* button = new QPushButton(QStringLiteral("&Open..."), &window);
  window.show();
  EXPECT_EQ(Spoken(button, QAccessible::Name), QStringLiteral("Open..."));
  // The name keeps the caption with '&' removed; the description drops the trailing dots.
  EXPECT_EQ(Spoken(button, QAccessible::Description), QStringLiteral("Open"));
  // Hidden, the caption is changed, and shown again: the description read next is the new caption,
  // not one kept from before.
  window.hide();
  button->setText(QStringLiteral("Close"));
  window.show();
  EXPECT_EQ(Spoken(button, QAccessible::Description), QStringLiteral("Close"));
}

}  // namespace
