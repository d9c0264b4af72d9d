/*
 * Tests that FolderMemory keeps one folder for each file kind, taken from the last file chosen for
 * it, calls its OnChange callback only when a kind's folder really changes, and gives each kind a
 * different settings key.
 */
#include "desktop_models/folder_memory.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(FolderMemory, KeepsTheFolderOfTheLastFileChosenForEachKind) {
  FolderMemory memory;
  int changes = 0;
  const auto counted = memory.OnChange([&changes] { ++changes; });
  EXPECT_EQ(memory.Folder(FileKind::Report), "");

  memory.RememberFileFolder(FileKind::Report, "/home/ann/reports/march.txt");
  memory.RememberFileFolder(FileKind::Report, "/home/ann/reports/april.txt");
  memory.RememberFileFolder(FileKind::CaseList, "/srv/cases/list.csv");
  EXPECT_EQ(memory.Folder(FileKind::Report), "/home/ann/reports");
  EXPECT_EQ(memory.Folder(FileKind::CaseList), "/srv/cases");
  EXPECT_EQ(memory.Folder(FileKind::PlotImage), "");
  // The April report is in the same folder as the March one, so only the first Report and the
  // CaseList call count as changes.
  EXPECT_EQ(changes, 2) << "the same folder again is no change";

  memory.SetFolder(FileKind::Report, "");
  EXPECT_EQ(memory.Folder(FileKind::Report), "");
  EXPECT_EQ(changes, 3);
}

TEST(FolderMemory, EveryKindHasItsOwnSettingsKey) {
  std::set<std::string_view> keys;
  for (const FileKind kind : kFileKinds) keys.insert(FileKindKey(kind));
  EXPECT_EQ(keys.size(), kFileKinds.size());
  EXPECT_EQ(keys.count("other"), 0U);
}

}  // namespace
