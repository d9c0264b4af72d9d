#pragma once
// The desktop program wired as start-up wires it (app/desktop.h), with scripted dialogs, a
// saved-inputs file and a sample library in a temporary folder and a counter in place of
// quitting the application. Tests reach the windows' controls by their object names.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analysis/program_identity.h"
#include "app/desktop.h"
#include "support/scripted_dialogs.h"

struct WorksheetHarness {
  // With savedContent the saved-inputs file holds it before the worksheet is created.
  explicit WorksheetHarness(const std::optional<std::string>& savedContent = std::nullopt,
                            TemplateConfig config = {});
  // prepare runs on the saved-inputs file's path before the worksheet is created; Compute runs
  // analyse.
  explicit WorksheetHarness(const std::function<void(const QString&)>& prepare,
                            TemplateConfig config = {},
                            WorksheetAnalyser analyse = AnalyseWorksheet);

  void Show();
  QWidget& Worksheet() const { return desktop->Worksheet(); }
  QWidget& Viewer() const { return desktop->Viewer(); }
  // The worksheet's control of that name; the test fails when there is none.
  template <typename T>
  T* Find(const char* name) const {
    T* control = Worksheet().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Field k, 1-based.
  QLineEdit* Field(int k) const;
  // Field k's prompt.
  QWidget* Label(int k) const;
  void SetFields(const std::array<const char*, NumFields>& texts);
  // Presses a button of the worksheet with the mouse.
  void Click(const char* button);
  void PressCompute() { Click("cmdCompute"); }
  void ReturnToWorksheet();
  std::optional<std::string> SavedContent() const;
  bool HasFocus(QWidget* widget) const;
  QStringList ReportLines() const;
  bool ViewerHoldsText() const;

  QTemporaryDir folder;
  QString savedPath;
  QString samplesPath;  // the library the Samples... button opens
  ScriptedDialogs dialogs;
  int quitRequests = 0;
  std::unique_ptr<Desktop> desktop;
};

// Compares line by line and names the first line that differs.
void ExpectSameLines(const QStringList& actual, const QStringList& expected);
// The report holds section, line for line, starting where its first line first appears.
void ExpectSection(const QStringList& report, const QStringList& section);

inline constexpr std::array<const char*, NumFields> kWorkedExample = {"100", "15", "90",  "12",
                                                                      "6.5", "40", "110", "80"};
