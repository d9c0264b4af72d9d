/*
 * Builds the worksheet form and its results viewer over files in the harness's own temporary
 * folder. The prepare step runs on the saved-inputs path before the form exists, so the form
 * starts from whatever was written there. The helpers fill the eight fields, read the saved file
 * back, test focus and split the viewer's text into lines, and the two free functions compare
 * report lines.
 */
#include "tests/worksheet/worksheet_harness.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

#include "worksheet/saved_inputs_file.h"

WorksheetHarness::WorksheetHarness(const std::optional<std::string>& savedContent,
                                   TemplateConfig config)
    : WorksheetHarness(
          [&savedContent](const QString& path) {
            if (savedContent) ReplaceFileContent(path, *savedContent);
          },
          config) {}

WorksheetHarness::WorksheetHarness(const std::function<void(const QString&)>& prepare,
                                   TemplateConfig config)
    : savedPath(folder.filePath(QStringLiteral("quenlock.txt"))),
      samplesPath(folder.filePath(QStringLiteral("samples.sqlite"))) {
  prepare(savedPath);
  // Quitting the application only increments quitRequests, so a test can count quit requests
  // without the application ending.
  WorksheetSetup setup{config, savedPath, [this] { ++quitRequests; }, samplesPath};
  form = std::make_unique<TfrmTemplate>(dialogs, setup);
  viewer = std::make_unique<TfrmTemplateResults>(dialogs);
  form->SetResultsViewer(viewer.get());
}

void WorksheetHarness::Show() {
  form->show();
  // The form is made the active window and pending events are handled, so focus checks such as
  // HasFocus see the state a user would see.
  QApplication::setActiveWindow(form.get());
  QApplication::processEvents();
}

void WorksheetHarness::SetFields(const std::array<const char*, NumFields>& texts) {
  // Fields are numbered from 1 while the array is indexed from 0.
  for (int k = 1; k <= NumFields; ++k) Field(k)->setText(QString::fromLatin1(texts[k - 1]));
}

std::optional<std::string> WorksheetHarness::SavedContent() const {
  if (!SavedFileExists(savedPath)) return std::nullopt;
  return ReadWholeFile(savedPath);
}

bool WorksheetHarness::HasFocus(QWidget* widget) const {
  // Compares against the focus widget of the widget's own window, not the application-wide focus.
  return widget->window()->focusWidget() == widget;
}

QStringList WorksheetHarness::ReportLines() const {
  // Splitting on '\n' leaves a trailing empty entry when the text ends in a newline.
  return viewer->memoResults->toPlainText().split(QChar('\n'));
}

void ExpectSameLines(const QStringList& actual, const QStringList& expected) {
  const qsizetype common = std::min(actual.size(), expected.size());
  // The common lines are compared first and the test stops at the first that differs, so a length
  // mismatch is reported only when every shared line matched.
  for (qsizetype i = 0; i < common; ++i) {
    ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString())
        << "first difference at line " << i;
  }
  ASSERT_EQ(actual.size(), expected.size());
}

void ExpectSection(const QStringList& report, const QStringList& section) {
  // indexOf takes the first line equal to the section's first line, and front() requires a
  // non-empty section.
  const qsizetype start = report.indexOf(section.front());
  ASSERT_GE(start, 0) << "no line " << section.front().toStdString();
  ExpectSameLines(report.mid(start, section.size()), section);
}
