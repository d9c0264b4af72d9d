/*
 * Checks the helpers behind the saved-inputs file. ReplaceFileContent must replace a file's whole
 * content and leave no other file in its folder. When a write fails or the file is read-only, it
 * must keep the previous content and permissions. Failures surface as EInOutError messages, either
 * "I/O error" with the system's error number or "File access denied". Further tests pick the
 * folder that holds the file and check that DeleteFileQuietly accepts an absent file. ModeOf and
 * ErrorOf are shared by the tests: one strips Qt's current-user flags from a file's permissions,
 * the other turns a thrown EInOutError into its message.
 */
#include "worksheet/saved_inputs_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "desktop_models/saved_inputs_format.h"
#include "support/file_size_limit.h"

namespace {

// The permission bits of the file itself, without Qt's flags for the current user.
QFile::Permissions ModeOf(const QString& path) {
  // QFile::permissions adds the User flags for whoever runs the tests. Masking them out lets the
  // result be compared with plain owner/group/other sets on any account.
  constexpr auto kUserFlags = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
  return QFile::permissions(path) & ~kUserFlags;
}

// Returns "no error" when the action returns normally, so a missing throw fails the comparison
// with a readable value. Exceptions of any other type are not caught and end the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EInOutError& error) {
    return error.what();
  }
  return "no error";
}

TEST(SavedInputsFile, ReplacesTheContentWholeAndLeavesNoTemporaryFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath("quenlock.txt");
  ReplaceFileContent(path, "1 2 3 ");
  ReplaceFileContent(path, "100 15 ");
  EXPECT_EQ(ReadWholeFile(path), "100 15 ");
  // QDir::Files lists files only, so a temporary file left beside quenlock.txt would lengthen this
  // list.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"quenlock.txt"});
}

TEST(SavedInputsFile, AFailedWriteKeepsThePreviousFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath("quenlock.txt");
  ReplaceFileContent(path, "100 15 98 ");
  const std::string longer(64, '7');
  std::string error;
  {
    // The 64 characters written exceed the 16 given here, and the test expects EFBIG. The braces
    // end the limit's object before the file is read back.
    const FileSizeLimit limit(16);
    error = ErrorOf([&] { ReplaceFileContent(path, longer); });
  }
  EXPECT_EQ(error, "I/O error " + std::to_string(EFBIG));
  // The failed write must leave the earlier three numbers in place, and no second file beside
  // them.
  EXPECT_EQ(ReadWholeFile(path), "100 15 98 ");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"quenlock.txt"});
}

TEST(SavedInputsFile, ReportsFailuresWithTheSystemsErrorNumber) {
  QTemporaryDir folder;
  // A missing parent folder gives ENOENT. Reading a folder as a file gives EISDIR.
  EXPECT_EQ(ErrorOf([&] { ReplaceFileContent(folder.filePath("missing/quenlock.txt"), "1 "); }),
            "I/O error " + std::to_string(ENOENT));
  EXPECT_EQ(ErrorOf([&] { ReadWholeFile(folder.path()); }), "I/O error " + std::to_string(EISDIR));
}

// A read-only file stays as it is, even where the folder would allow replacing it and the tests run
// as root; a folder in the file's place is refused.
TEST(SavedInputsFile, NeverReplacesAFileThatCannotBeWritten) {
  QTemporaryDir folder;
  const QString path = folder.filePath("quenlock.txt");
  ReplaceFileContent(path, "100 15 ");
  const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  // Read-only for owner, group and others alike.
  ASSERT_TRUE(QFile::setPermissions(path, readOnly));
  EXPECT_EQ(ErrorOf([&] { ReplaceFileContent(path, "1 2 "); }), "File access denied");
  EXPECT_EQ(ReadWholeFile(path), "100 15 ");
  // The refused replace must not change the mode either.
  EXPECT_EQ(ModeOf(path), readOnly);

  const QString folderInTheWay = folder.filePath("in-the-way");
  ASSERT_TRUE(QDir().mkdir(folderInTheWay));
  EXPECT_EQ(ErrorOf([&] { ReplaceFileContent(folderInTheWay, "1 2 "); }),
            "I/O error " + std::to_string(EISDIR));
  // The folder is not counted among files, so only quenlock.txt remains and no temporary file was
  // left behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"quenlock.txt"});
}

TEST(SavedInputsFile, AReplacedFileKeepsItsPermissions) {
  QTemporaryDir folder;
  const QString path = folder.filePath("quenlock.txt");
  ReplaceFileContent(path, "100 15 ");
  // Two modes, one owner-only and one adding group read. Each is set, the file is replaced, and
  // then both mode and content are checked.
  for (const auto permissions : {QFile::ReadOwner | QFile::WriteOwner,
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup}) {
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ReplaceFileContent(path, "1 2 ");
    EXPECT_EQ(ModeOf(path), permissions);
    EXPECT_EQ(ReadWholeFile(path), "1 2 ");
  }
}

TEST(FileErrorMessage, PermissionFailuresAreAccessDenied) {
  struct Row {
    int errorNumber;
    const char* expected;
    const char* source;
  };
  // EACCES, EPERM and EROFS all become "File access denied". Any other number, such as ENOSPC
  // here, keeps the generic form with its number.
  const Row rows[] = {
      {EACCES, "File access denied", "permission bits"},
      {EPERM, "File access denied", "operation not permitted"},
      {EROFS, "File access denied", "read-only file system"},
      {ENOSPC, "I/O error 28", "disk full keeps its number"},
  };
  for (const Row& row : rows) {
    // Labels a failure with the row's source, since all rows share one EXPECT.
    SCOPED_TRACE(row.source);
    EXPECT_EQ(FileErrorMessage(row.errorNumber), row.expected);
  }
}

TEST(SavedInputsFile, LivesBesideAWritableExecutable) {
  // The test executable's own folder is writable, as a build folder is.
  EXPECT_EQ(SavedInputsFolder(), GetProgramPath());
  EXPECT_EQ(SavedInputsPath(), GetProgramPath() + QDir::separator() + "quenlock.txt");
}

TEST(SavedInputsFile, AnInstalledProgramKeepsItInTheUsersDataFolder) {
  QTemporaryDir prefix;
  ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
  ASSERT_TRUE(QDir(prefix.path()).mkpath("share/doc/quenlock"));
  const QString bin = prefix.filePath("bin");
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  EXPECT_EQ(SavedInputsFolderFor(bin), bin) << "a writable bin without the package's files";

  QFile copyright(prefix.filePath("share/doc/quenlock/copyright"));
  ASSERT_TRUE(copyright.open(QIODevice::WriteOnly));
  copyright.close();
  EXPECT_EQ(SavedInputsFolderFor(bin), dataFolder) << "installed, though its folder is writable";

  const QString unpacked = prefix.filePath("share/doc/quenlock");
  EXPECT_EQ(SavedInputsFolderFor(unpacked), unpacked) << "a copy outside a bin folder";
}

TEST(SavedInputsFile, DeletingAMissingFileIsHarmless) {
  QTemporaryDir folder;
  const QString path = folder.filePath("quenlock.txt");
  ReplaceFileContent(path, "1 ");
  DeleteFileQuietly(path);
  // The second call meets an absent file and must neither throw nor recreate it.
  DeleteFileQuietly(path);
  EXPECT_FALSE(SavedFileExists(path));
}

}  // namespace
