// Every save of the windows: the whole file or the old one, and why not when it fails.

#include "gui_files/atomic_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

#include "support/file_size_limit.h"

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFileAtomically(path, QByteArray("old content")); }

  QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files); }

  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("saved.txt"));
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNoTemporaryOne) {
  WriteFileAtomically(
      path, [](QIODevice& file) { return file.write("new ") == 4 && file.write("content") == 7; });
  EXPECT_EQ(Read(path), "new content");
  EXPECT_EQ(Files(), QStringList{"saved.txt"});
}

// The old file stays whole, and the error names the file, the reason and the system's number.
TEST_F(AtomicFileTest, AFailedSaveLeavesTheOldFileAndSaysWhy) {
  struct Row {
    QString path;
    std::function<void(const QString&)> write;
    int errorNumber;
    QString reason;  // what the message ends with; empty: the system's own words
    const char* source;
  };
  const QString missingFolder = folder.filePath(QStringLiteral("missing/saved.txt"));
  const Row rows[] = {
      {path, [](const QString& p) { WriteFileAtomically(p, [](QIODevice&) { return false; }); },
       EIO, QStringLiteral("the data could not be written"), "the writer gave up"},
      {path,
       [](const QString& p) {
         const FileSizeLimit limit(4);
         WriteFileAtomically(p, QByteArray(64, '7'));
       },
       EFBIG, QString(), "the disk took only part of it"},
      {missingFolder, [](const QString& p) { WriteFileAtomically(p, QByteArray("x")); }, ENOENT,
       QString(), "a folder that is not there"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    try {
      row.write(row.path);
      ADD_FAILURE() << "saved";
    } catch (const FileWriteError& error) {
      EXPECT_EQ(error.ErrorNumber(), row.errorNumber);
      const QString message = QString::fromStdString(error.what());
      EXPECT_TRUE(message.startsWith("Cannot write " + row.path + ": ")) << error.what();
      if (!row.reason.isEmpty()) {
        EXPECT_TRUE(message.endsWith(row.reason)) << error.what();
      }
    }
    EXPECT_EQ(Read(path), "old content");
    EXPECT_EQ(Files(), QStringList{"saved.txt"});
  }
}

TEST_F(AtomicFileTest, AReadOnlyFileIsKeptWhenTheRulesSaySo) {
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
  try {
    WriteFileAtomically(path, QByteArray("new"), {.keepReadOnlyFiles = true});
    ADD_FAILURE() << "replaced";
  } catch (const FileWriteError& error) {
    EXPECT_EQ(error.ErrorNumber(), EACCES);
  }
  EXPECT_EQ(Read(path), "old content");
  // A save the user asked for over the file replaces it, as the save dialog warned.
  WriteFileAtomically(path, QByteArray("new"));
  EXPECT_EQ(Read(path), "new");
}

}  // namespace
