// A named file opened for reading, and read whole within a limit.

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "text_io/file_reading.h"

namespace {

TEST(FileReading, SaysWhyAFileCannotBeReadAndStopsAtTheLimit) {
  const std::string folder = ::testing::TempDir();
  const std::string small = folder + "file_reading_small.txt";
  // Exactly ten bytes, written in binary so the size is known on every platform.
  std::ofstream(small, std::ios::binary) << "0123456789";

  // The limit is inclusive: ten bytes read whole at a limit of 10 and are OversizedFile at 9.
  const auto whole = ReadWholeFile(small, 10);
  ASSERT_TRUE(std::holds_alternative<std::string>(whole));
  EXPECT_EQ(std::get<std::string>(whole), "0123456789");
  EXPECT_TRUE(std::holds_alternative<OversizedFile>(ReadWholeFile(small, 9)));
  // A device without end is read no further than the limit.
  EXPECT_TRUE(std::holds_alternative<OversizedFile>(ReadWholeFile("/dev/zero", 1 << 20)));

  struct Row {
    std::string path;
    std::string reason;
    int errorNumber;
  };
  // A folder and a missing file each give a worded reason and the errno that caused it.
  const Row rows[] = {
      {folder, "it is a folder", EISDIR},
      {folder + "file_reading_missing.txt", "there is no such file", ENOENT},
  };
  for (const Row& row : rows) {
    const auto read = ReadWholeFile(row.path, 10);
    // The path is printed so a failure names its row.
    ASSERT_TRUE(std::holds_alternative<UnreadableFile>(read)) << row.path;
    EXPECT_EQ(std::get<UnreadableFile>(read).reason, row.reason);
    EXPECT_EQ(std::get<UnreadableFile>(read).errorNumber, row.errorNumber);
  }
}

}  // namespace
