/*
 * Finds where the saved-inputs file lives and reads or replaces its whole content with POSIX
 * calls, turning each failing call's errno into an EInOutError through FileErrorMessage. A
 * replacement is written to a temporary file beside the target, synced and closed, then renamed
 * over it, so the target holds either its old content or all of the new; the temporary is unlinked
 * on any failure. FileDescriptor closes descriptors on every path out.
 */
#include "worksheet/saved_inputs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>

#include "analysis/program_identity.h"
#include "worksheet/latin1_text.h"
#include "worksheet/saved_inputs_format.h"

namespace {

constexpr char kFileAccessDenied[] = "File access denied";
constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = 4096;

[[noreturn]] void ThrowFileError(int errorNumber) {
  throw EInOutError(FileErrorMessage(errorNumber));
}

// Closes the descriptor on every path out of a read or write.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now and reports the result, since a failed close can lose written data.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

void WriteAll(int fd, const std::string& content) {
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t count = ::write(fd, content.data() + written, content.size() - written);
    if (count < 0) {
      // An interrupted call is retried; a short write loops for the rest.
      if (errno == EINTR) continue;
      ThrowFileError(errno);
    }
    written += static_cast<std::size_t>(count);
  }
}

// Writes a temporary file beside the target; returns its path once it is complete on disk.
std::string WriteTemporaryBeside(const std::string& target, const std::string& content) {
  // mkstemp fills in the X's in place with a unique name; staying beside the target keeps the
  // rename within one file system.
  std::string temporary = target + ".XXXXXX";
  FileDescriptor fd(::mkstemp(temporary.data()));
  if (fd.Get() < 0) ThrowFileError(errno);
  try {
    // mkstemp creates the file readable by its owner only; the finished file gets kFileMode.
    if (::fchmod(fd.Get(), kFileMode) != 0) ThrowFileError(errno);
    WriteAll(fd.Get(), content);
    // Synced before the rename so the new name never points at unwritten data.
    if (::fsync(fd.Get()) != 0) ThrowFileError(errno);
    if (fd.Close() != 0) ThrowFileError(errno);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  return temporary;
}

}  // namespace

std::string FileErrorMessage(int errorNumber) {
  // Permission and read-only errors share one message; others show the number, such as "I/O error
  // 5".
  if (errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS)
    return kFileAccessDenied;
  return "I/O error " + std::to_string(errorNumber);
}

QString GetProgramPath() { return QCoreApplication::applicationDirPath(); }

QString SavedInputsFolder() {
  const QString programFolder = GetProgramPath();
  // The per-user data folder is used only when the program's folder cannot be written.
  if (QFileInfo(programFolder).isWritable()) return programFolder;
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // A folder that cannot be made shows up as a file error at the first save.
  QDir().mkpath(dataFolder);
  return dataFolder;
}

QString SavedInputsPath() { return SavedInputsFolder() + QDir::separator() + Latin1(DataFileName); }

bool SavedFileExists(const QString& path) { return QFileInfo::exists(path); }

std::string ReadWholeFile(const QString& path) {
  FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowFileError(errno);
  std::string content;
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t count = ::read(fd.Get(), chunk, sizeof chunk);
    if (count < 0) {
      if (errno == EINTR) continue;
      ThrowFileError(errno);
    }
    // read gives 0 only at end of file, so an empty file yields an empty string.
    if (count == 0) return content;
    content.append(chunk, static_cast<std::size_t>(count));
  }
}

void ReplaceFileContent(const QString& path, const std::string& content) {
  const std::string target = QFile::encodeName(path).toStdString();
  const std::string temporary = WriteTemporaryBeside(target, content);
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    // errno is kept before unlink can change it.
    const int errorNumber = errno;
    ::unlink(temporary.c_str());
    ThrowFileError(errorNumber);
  }
}

void DeleteFileQuietly(const QString& path) { QFile::remove(path); }
