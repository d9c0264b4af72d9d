// File dialogs open where the user last went for the same kind of file, whatever the window.

#include <gtest/gtest.h>

#include <QDir>

#include "support/scripted_dialogs.h"

namespace {

// The same filter goes with every request; the tests check only the starting path or folder, never
// the filter.
const QString kFilter = QStringLiteral("*.txt");

TEST(FileFolders, ASaveDialogStartsInTheFolderLastChosenForItsKind) {
  ScriptedDialogs dialogs;
  // Queues the answer for the next save dialog, asks, and returns the path the dialog was offered,
  // which reflects what was known before this call's own answer.
  const auto save = [&dialogs](FileKind kind, const QString& proposed,
                               std::optional<QString> answer) {
    dialogs.AnswerNextSaveFile(answer);
    dialogs.AskSaveFile(nullptr, kind, {proposed, kFilter});
    return dialogs.LastSaveRequest()->proposedPath;
  };
  // The answer here records /home/ann/reports for reports, which the next call's proposal then
  // uses.
  EXPECT_EQ(save(FileKind::Report, "results.txt", "/home/ann/reports/first.txt"), "results.txt")
      << "nothing known yet: the name alone";
  // This call's cancel leaves the folder as it was, so the call after it still starts in
  // /home/ann/reports even though its own answer is /tmp/b.txt.
  EXPECT_EQ(save(FileKind::Report, "results.txt", std::nullopt), "/home/ann/reports/results.txt");
  EXPECT_EQ(save(FileKind::Report, "results.txt", "/tmp/b.txt"), "/home/ann/reports/results.txt")
      << "a cancel forgets nothing";
  EXPECT_EQ(save(FileKind::Report, "results.txt", std::nullopt), "/tmp/results.txt")
      << "the last choice wins";
  // Even with /tmp known, a proposal that already names a folder is returned unchanged.
  EXPECT_EQ(save(FileKind::Report, "/srv/kept/last.txt", std::nullopt), "/srv/kept/last.txt")
      << "a proposal with its own folder is left as it is";
  EXPECT_EQ(save(FileKind::PlotImage, "plot.png", std::nullopt), "plot.png")
      << "each kind has its own folder";
}

// A save of samples records /data/samples, and the first open of case files records /data/cases
// from the chosen file's path.
TEST(FileFolders, AnOpenDialogStartsInTheFolderLastChosenForItsKind) {
  ScriptedDialogs dialogs;
  dialogs.AnswerNextSaveFile(QStringLiteral("/data/samples/all.json"));
  dialogs.AskSaveFile(nullptr, FileKind::SamplesFile, {QStringLiteral("samples.json"), kFilter});

  dialogs.AnswerNextOpenFile(QStringLiteral("/data/cases/march.csv"));
  dialogs.AskOpenFile(nullptr, FileKind::CaseList, kFilter);
  // With nothing known for a kind, the reported folder is an empty string.
  EXPECT_EQ(dialogs.LastOpenFolder(), QString()) << "nothing known yet for case files";
  dialogs.AnswerNextOpenFile(std::nullopt);
  dialogs.AskOpenFile(nullptr, FileKind::CaseList, kFilter);
  // Only the folder of /data/cases/march.csv is kept, not the file name.
  EXPECT_EQ(dialogs.LastOpenFolder(), QStringLiteral("/data/cases"));
  dialogs.AnswerNextOpenFile(std::nullopt);
  dialogs.AskOpenFile(nullptr, FileKind::SamplesFile, kFilter);
  // Saves and opens share one folder per kind, so the earlier save decides where this open starts.
  EXPECT_EQ(dialogs.LastOpenFolder(), QStringLiteral("/data/samples"))
      << "an import starts where the last export of the same kind went";
}

}  // namespace
