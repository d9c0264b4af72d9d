// Files written whole or not at all.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "text_io/atomic_file.h"

namespace {

namespace fs = std::filesystem;

// Reads a file whole, in binary; a file that cannot be opened reads as an empty string.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a folder named after it, emptied first, so entries left by an earlier run
    // cannot change what ExpectOnly counts.
    folder = ::testing::TempDir() + "atomic-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  // Nothing but the files named: no temporary file is left behind.
  void ExpectOnly(std::size_t count) {
    // Counts every entry in the folder, links and subfolders included.
    EXPECT_EQ(static_cast<std::size_t>(
                  std::distance(fs::directory_iterator(folder), fs::directory_iterator())),
              count);
  }
  std::string folder;
};

TEST_F(AtomicFile, ReplacesTheFileKeepingItsModeAndFollowingALink) {
  const std::string path = folder + "out.json";
  // std::nullopt means the write succeeded; the mode set between the first two writes must survive
  // the replacement.
  ASSERT_EQ(WriteFileAtomically(path, "first"), std::nullopt);
  EXPECT_EQ(Contents(path), "first");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(WriteFileAtomically(path, "second"), std::nullopt);
  EXPECT_EQ(Contents(path), "second");
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const std::string link = folder + "link.json";
  fs::create_symlink(path, link);
  ASSERT_EQ(WriteFileAtomically(link, "third"), std::nullopt);
  // Writing through the link keeps it a link and puts the text in its target.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(path), "third");
  ExpectOnly(2);
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileWhole) {
  const std::string path = folder + "out.json";
  ASSERT_EQ(WriteFileAtomically(path, "good export"), std::nullopt);
  // A file-size limit stops the write part way, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  // Four bytes is short of the 20-byte new export, so the write stops part way.
  small.rlim_cur = 4;
  setrlimit(RLIMIT_FSIZE, &small);
  const auto failure = WriteFileAtomically(path, "a much longer export");
  // The old limit comes back before any assertion, so a failing ASSERT cannot leave later tests
  // under it.
  setrlimit(RLIMIT_FSIZE, &previous);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, "the file would be larger than the system allows");
  EXPECT_EQ(Contents(path), "good export");
  // Only the old file remains; whatever was written part way is gone.
  ExpectOnly(1);

  // A missing parent folder and a path that is itself a folder each get their own reason.
  EXPECT_EQ(WriteFileAtomically(folder + "missing/out.json", "x"), "there is no such folder");
  EXPECT_EQ(WriteFileAtomically(folder, "x"), "it is a folder");
}

// A device stays the device: its refusal is the write's failure, and a link to it is followed.
TEST_F(AtomicFile, ADeviceIsWrittenIntoAndItsRefusalReported) {
  const std::string full = "/dev/full";
  if (!fs::is_character_file(full)) GTEST_SKIP() << "this system has no " << full;
  const std::string link = folder + "full.json";
  fs::create_symlink(full, link);
  for (const std::string& path : {full, link}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(WriteFileAtomically(path, "an export"), "the disk is full");
    // The device is still a character file: it was written into, not replaced by a regular file.
    EXPECT_TRUE(fs::is_character_file(full));
  }
  ExpectOnly(1);
  if (fs::is_character_file("/dev/null"))
    EXPECT_EQ(WriteFileAtomically("/dev/null", "an export"), std::nullopt);
}

// The rules a save may ask for refuse a file before anything is written, and say which rule did.
TEST_F(AtomicFile, TheRulesKeepFilesTheyProtect) {
  const std::string path = folder + "kept.json";
  ASSERT_EQ(WriteFileAtomically(path, "old"), std::nullopt);
  fs::permissions(path, fs::perms::owner_read);
  // For root this is true, and the keepUnwritableFiles row then expects the file replaced.
  const bool mayWriteAnyway = access(path.c_str(), W_OK) == 0;  // root may
  struct Row {
    WriteRules rules;
    std::optional<WriteFailure::Kind> refusal;  // nothing: the file is replaced
    const char* source;
  };
  // keepReadOnlyFiles refuses by the file's mode whoever runs the test; keepUnwritableFiles
  // refuses only when this process may not write the file.
  const Row rows[] = {
      {{}, std::nullopt, "no rule"},
      {{.keepReadOnlyFiles = true},
       WriteFailure::Kind::ReadOnlyFile,
       "its owner made it read-only"},
      {{.keepUnwritableFiles = true},
       mayWriteAnyway ? std::nullopt : std::optional(WriteFailure::Kind::UnwritableFile),
       "the program may not write it"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    fs::permissions(path, fs::perms::owner_read);
    const auto failure = WriteFileWhole(path, "new", row.rules);
    if (row.refusal) {
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->kind, *row.refusal);
      // Both refusals carry EACCES and are worded 'permission denied', and the file keeps 'old'.
      EXPECT_EQ(failure->errorNumber, EACCES);
      EXPECT_EQ(FailureReason(*failure), "permission denied");
      EXPECT_EQ(Contents(path), "old");
    } else {
      EXPECT_FALSE(failure.has_value());
      EXPECT_EQ(Contents(path), "new");
      fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
      ASSERT_EQ(WriteFileAtomically(path, "old"), std::nullopt);
    }
  }
  ExpectOnly(1);
}

// A folder that lets its file be rewritten but not replaced gets the file rewritten, where the
// rules allow it, and refuses the save otherwise.
TEST_F(AtomicFile, AFolderThatRefusesReplacementGetsTheFileRewrittenWhereTheRulesAllow) {
  const std::string path = folder + "in-place.json";
  ASSERT_EQ(WriteFileAtomically(path, "a longer old text"), std::nullopt);
  // With the folder unwritable no new entry can be made or renamed in it, while the file itself
  // stays writable.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  // A user who can still make an entry here would see no refusal, so the test is skipped, with the
  // folder made writable again first.
  if (mkdir((folder + "probe").c_str(), 0700) == 0) {
    fs::permissions(folder, fs::perms::owner_all);
    GTEST_SKIP() << "this user may write any folder";
  }
  const auto refused = WriteFileWhole(path, "new", {});
  const auto rewritten = WriteFileWhole(path, "new", {.writeInPlaceWhereReplacingFails = true});
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->errorNumber, EACCES);
  EXPECT_FALSE(rewritten.has_value());
  EXPECT_EQ(Contents(path), "new");
  // Only the file: no temporary file, and no probe, since its mkdir failed.
  ExpectOnly(1);
}

}  // namespace
