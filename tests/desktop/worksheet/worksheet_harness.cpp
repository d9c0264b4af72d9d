/*
 * Builds the desktop program around a fresh temporary folder. The constructors point the
 * saved-inputs file and the sample library into that folder and run the prepare step on the saved
 * file's path. Only after that do they create the Desktop, so whatever was written there is what
 * the worksheet reads at start-up. The remaining methods find controls by object name in the
 * worksheet or viewer, press buttons, and read back the saved file and the report text. Two free
 * functions compare report lines, naming the first line that differs.
 */
#include "desktop/worksheet/worksheet_harness.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "worksheet/saved_inputs_file.h"

namespace {

// Element k-1 holds field k's object name, spelled exactly as the worksheet's control is named,
// since the lookup matches the whole string.
constexpr std::array<const char*, NumFields> kFieldNames = {"txtInput1", "txtInput2", "txtInput3",
                                                            "txtInput4", "txtInput5", "txtInput6",
                                                            "txtInput7", "txtinput8"};

}  // namespace

WorksheetHarness::WorksheetHarness(const std::optional<std::string>& savedContent,
                                   TemplateConfig config)
    : WorksheetHarness(
          [&savedContent](const QString& path) {
            // The lambda holds savedContent by reference, which is enough because it runs during
            // construction while the argument still exists. With nullopt nothing is written, so
            // the new folder holds no saved-inputs file.
            if (savedContent) ReplaceFileContent(path, *savedContent);
          },
          config) {}

// savedPath and samplesPath are built from folder, which is declared before them and so is already
// constructed here.
WorksheetHarness::WorksheetHarness(const std::function<void(const QString&)>& prepare,
                                   TemplateConfig config, WorksheetAnalyser analyse)
    : savedPath(folder.filePath(QStringLiteral("quenlock.txt"))),
      samplesPath(folder.filePath(QStringLiteral("samples.sqlite"))) {
  // This must come before the Desktop is made, because the worksheet reads the saved-inputs file
  // as it is created.
  prepare(savedPath);
  desktop = std::make_unique<Desktop>(
      dialogs,
      DesktopSetup{savedPath, samplesPath, [this] { ++quitRequests; }, config, std::move(analyse)});
}

void WorksheetHarness::Show() {
  Worksheet().show();
  // Making the window active and draining events lets the show, activation and focus events run
  // before a test inspects current cells or focus.
  QApplication::setActiveWindow(&Worksheet());
  QApplication::processEvents();
}

QLineEdit* WorksheetHarness::Field(int k) const {
  // k is 1-based, so field 1 is element 0.
  return Find<QLineEdit>(kFieldNames[static_cast<std::size_t>(k - 1)]);
}

QWidget* WorksheetHarness::Label(int k) const {
  return Find<QWidget>(("Label" + std::to_string(k)).c_str());
}

void WorksheetHarness::SetFields(const std::array<const char*, NumFields>& texts) {
  for (int k = 1; k <= NumFields; ++k) Field(k)->setText(QString::fromLatin1(texts[k - 1]));
}

void WorksheetHarness::Click(const char* button) {
  QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
}

void WorksheetHarness::ReturnToWorksheet() {
  Viewer().findChild<QPushButton*>(QStringLiteral("cmdReturn"))->click();
}

std::optional<std::string> WorksheetHarness::SavedContent() const {
  // nullopt means no file was written, which tests use to check that nothing was saved.
  if (!SavedFileExists(savedPath)) return std::nullopt;
  return ReadWholeFile(savedPath);
}

bool WorksheetHarness::HasFocus(QWidget* widget) const {
  // The check uses the window's own focus widget, so it answers the same whether or not that
  // window is the active one.
  return widget->window()->focusWidget() == widget;
}

QStringList WorksheetHarness::ReportLines() const {
  return Viewer()
      .findChild<QPlainTextEdit*>(QStringLiteral("memoResults"))
      ->toPlainText()
      .split(QChar('\n'));
}

bool WorksheetHarness::ViewerHoldsText() const {
  return !Viewer().findChild<QPlainTextEdit*>(QStringLiteral("memoResults"))->document()->isEmpty();
}

void ExpectSameLines(const QStringList& actual, const QStringList& expected) {
  // The shared prefix is compared first, so a wrong line is reported at its index before any
  // difference in length; ASSERT stops at the first mismatch.
  const qsizetype common = std::min(actual.size(), expected.size());
  for (qsizetype i = 0; i < common; ++i) {
    ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString())
        << "first difference at line " << i;
  }
  ASSERT_EQ(actual.size(), expected.size());
}

void ExpectSection(const QStringList& report, const QStringList& section) {
  // The section is matched where its first line first appears. mid yields fewer lines if the
  // report ends early, and then the size check fails.
  const qsizetype start = report.indexOf(section.front());
  ASSERT_GE(start, 0) << "no line " << section.front().toStdString();
  ExpectSameLines(report.mid(start, section.size()), section);
}
