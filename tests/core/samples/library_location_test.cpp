/*
 * Checks SamplesLibraryPath against a table of environments. Each row gives a folder rule, the
 * variables set and the path expected, and a lookup over the row's map serves as the environment,
 * answering null for any name the row leaves unset.
 */
#include "samples/library_location.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(LibraryLocation, FollowsTheSystemsDataFolderAndTheOverride) {
  constexpr auto kXdg = DataFolderRule::Xdg;
  constexpr auto kWindows = DataFolderRule::Windows;
  struct Row {
    DataFolderRule rule;
    std::map<std::string, std::string> environment;
    std::string expected;
  };
  // Read from the rows: a non-empty QUENLOCK_SAMPLES_DB wins under both rules and comes back
  // unchanged, backslashes included, while an empty one is ignored. A relative XDG_DATA_HOME falls
  // back to HOME, and no HOME at all leaves the path starting at the root. The Windows rule takes
  // APPDATA before LOCALAPPDATA with backslashes turned to slashes, ignores the XDG variables, and
  // falls back to the HOME form when neither is set.
  const std::vector<Row> rows = {
      {kXdg, {{"HOME", "/home/ann"}}, "/home/ann/.local/share/Quenlock/samples.sqlite"},
      {kXdg, {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}}, "/data/Quenlock/samples.sqlite"},
      {kXdg,
       {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative"}},
       "/home/ann/.local/share/Quenlock/samples.sqlite"},
      {kXdg,
       {{"HOME", "/home/ann"}, {"QUENLOCK_SAMPLES_DB", "/tmp/mine.sqlite"}},
       "/tmp/mine.sqlite"},
      {kXdg,
       {{"HOME", "/home/ann"}, {"QUENLOCK_SAMPLES_DB", ""}},
       "/home/ann/.local/share/Quenlock/samples.sqlite"},
      {kXdg, {}, "/.local/share/Quenlock/samples.sqlite"},
      {kWindows,
       {{"APPDATA", R"(C:\Users\ann\AppData\Roaming)"}},
       "C:/Users/ann/AppData/Roaming/Quenlock/samples.sqlite"},
      {kWindows,
       {{"APPDATA", R"(C:\Users\ann\AppData\Roaming)"},
        {"HOME", "/home/ann"},
        {"XDG_DATA_HOME", "/data"}},
       "C:/Users/ann/AppData/Roaming/Quenlock/samples.sqlite"},
      {kWindows,
       {{"LOCALAPPDATA", R"(C:\Users\ann\AppData\Local)"}},
       "C:/Users/ann/AppData/Local/Quenlock/samples.sqlite"},
      {kWindows,
       {{"APPDATA", R"(C:\Users\ann\AppData\Roaming)"},
        {"QUENLOCK_SAMPLES_DB", R"(D:\norms\mine.sqlite)"}},
       R"(D:\norms\mine.sqlite)"},
      {kWindows, {{"HOME", "/home/ann"}}, "/home/ann/.local/share/Quenlock/samples.sqlite"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    // The returned pointer points into the row's own string, so it stays valid for as long as the
    // row does.
    const auto lookup = [&row](const char* name) -> const char* {
      const auto found = row.environment.find(name);
      return found == row.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(SamplesLibraryPath(lookup, row.rule), row.expected);
  }
}

}  // namespace
