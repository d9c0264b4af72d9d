#include "samples/library_location.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(LibraryLocation, FollowsTheDataHomeAndTheOverride) {
  struct Row {
    std::map<std::string, std::string> environment;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/Quenlock/samples.sqlite"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}}, "/data/Quenlock/samples.sqlite"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative"}},
       "/home/ann/.local/share/Quenlock/samples.sqlite"},
      {{{"HOME", "/home/ann"}, {"QUENLOCK_SAMPLES_DB", "/tmp/mine.sqlite"}}, "/tmp/mine.sqlite"},
      {{{"HOME", "/home/ann"}, {"QUENLOCK_SAMPLES_DB", ""}},
       "/home/ann/.local/share/Quenlock/samples.sqlite"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    const auto lookup = [&row](const char* name) -> const char* {
      const auto found = row.environment.find(name);
      return found == row.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(SamplesLibraryPath(lookup), row.expected);
  }
}

}  // namespace
