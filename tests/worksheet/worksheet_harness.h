#pragma once
// A worksheet and its results viewer wired as the program wires them, with scripted dialogs, a
// saved-inputs file in a temporary folder and a counter in place of quitting the application.

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "results/results_viewer.h"
#include "tests/support/scripted_dialogs.h"
#include "worksheet/numeric_edit.h"
#include "worksheet/worksheet_form.h"

struct WorksheetHarness {
  // With savedContent the saved-inputs file holds it before the worksheet is created.
  explicit WorksheetHarness(const std::optional<std::string>& savedContent = std::nullopt,
                            TemplateConfig config = {});
  // prepare runs on the saved-inputs file's path before the worksheet is created.
  explicit WorksheetHarness(const std::function<void(const QString&)>& prepare,
                            TemplateConfig config = {});

  void Show();
  void SetFields(const std::array<const char*, NumFields>& texts);
  std::optional<std::string> SavedContent() const;
  bool HasFocus(QWidget* widget) const;
  NumericEdit* Field(int k) const { return form->InputField(k); }
  QStringList ReportLines() const;

  QTemporaryDir folder;
  QString savedPath;
  QString samplesPath;  // the library the Samples... button opens
  ScriptedDialogs dialogs;
  int quitRequests = 0;
  std::unique_ptr<TfrmTemplate> form;
  std::unique_ptr<TfrmTemplateResults> viewer;
};

// Compares line by line and names the first line that differs.
void ExpectSameLines(const QStringList& actual, const QStringList& expected);
// The report holds section, line for line, starting where its first line first appears.
void ExpectSection(const QStringList& report, const QStringList& section);

inline constexpr std::array<const char*, NumFields> kWorkedExample = {"100", "15", "90",  "12",
                                                                      "6.5", "40", "110", "80"};
