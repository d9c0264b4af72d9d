// The desktop program as start-up wires it: the probability mode and the file dialogs' folders
// are remembered from one run to the next, and every window works with the same choices.

#include "app/desktop.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "app/program_settings.h"
#include "support/scripted_dialogs.h"

namespace {

class DesktopTest : public ::testing::Test {
 protected:
  // The tests' own settings folder, as on a first run.
  void SetUp() override { ProgramSettings()->clear(); }
  void TearDown() override { ProgramSettings()->clear(); }

  std::unique_ptr<Desktop> Start() {
    return std::make_unique<Desktop>(
        dialogs, DesktopSetup{folder.filePath(QStringLiteral("quenlock.txt")),
                              folder.filePath(QStringLiteral("samples.sqlite")), [] {}});
  }

  static QAction* ExactItem(const Desktop& desktop) {
    return desktop.Viewer().findChild<QAction*>(QStringLiteral("mnuExactProbabilities"));
  }

  QTemporaryDir folder;
  ScriptedDialogs dialogs;
};

TEST_F(DesktopTest, ExactProbabilitiesAreOffAtFirstThenRememberedBetweenRuns) {
  auto first = Start();
  ASSERT_NE(ExactItem(*first), nullptr);
  EXPECT_FALSE(ExactItem(*first)->isChecked());
  ExactItem(*first)->trigger();
  first.reset();

  auto second = Start();
  EXPECT_TRUE(ExactItem(*second)->isChecked()) << "the choice was not remembered";
  ExactItem(*second)->trigger();
  second.reset();
  EXPECT_FALSE(ExactItem(*Start())->isChecked()) << "switching it off was not remembered";
}

TEST_F(DesktopTest, TheLimitsAreChosenAfreshInEachRun) {
  auto first = Start();
  const auto items = [](const Desktop& desktop) {
    return desktop.Worksheet()
        .findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))
        ->findChildren<QRadioButton*>();
  };
  items(*first).value(2)->click();
  first.reset();
  EXPECT_TRUE(items(*Start()).value(0)->isChecked());
}

TEST_F(DesktopTest, FileDialogsStartWhereTheLastRunLeftEachKind) {
  auto first = Start();
  dialogs.AnswerNextSaveFile(QStringLiteral("/home/ann/plots/case.png"));
  ASSERT_TRUE(dialogs.AskSaveFile(nullptr, FileKind::PlotImage,
                                  {QStringLiteral("plot.png"), QStringLiteral("*.png")}));
  first.reset();

  ScriptedDialogs nextRun;
  const Desktop second(nextRun,
                       DesktopSetup{folder.filePath(QStringLiteral("quenlock.txt")),
                                    folder.filePath(QStringLiteral("samples.sqlite")), [] {}});
  EXPECT_EQ(nextRun.Folders().Folder(FileKind::PlotImage), "/home/ann/plots");
  EXPECT_EQ(nextRun.Folders().Folder(FileKind::Report), "");
}

// Settings kept by an earlier version, under Qt's stand-in for an organisation's name, are brought
// over on the first run that has none of its own, and never again.
TEST_F(DesktopTest, AnEarlierVersionsSettingsAreBroughtOverOnce) {
  QSettings earlier(QStringLiteral("Unknown Organization"), QStringLiteral("Quenlock"));
  earlier.setValue(QStringLiteral("report/exactProbabilities"), true);
  earlier.sync();
  BringOverEarlierSettings();
  auto first = Start();
  EXPECT_TRUE(ExactItem(*first)->isChecked()) << "the earlier choice was not brought over";
  ExactItem(*first)->trigger();
  first.reset();

  BringOverEarlierSettings();
  EXPECT_FALSE(ExactItem(*Start())->isChecked()) << "the earlier choice overwrote a later one";
  earlier.clear();
}

}  // namespace
