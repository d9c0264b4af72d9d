#include "worksheet/saved_inputs_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "analysis/program_identity.h"
#include "desktop_models/saved_inputs_format.h"
#include "gui_files/atomic_file.h"
#include "program_help/install_layout.h"
#include "worksheet/latin1_text.h"

namespace {

constexpr char kFileAccessDenied[] = "File access denied";
constexpr std::size_t kReadChunk = 4096;

[[noreturn]] void ThrowFileError(int errorNumber) {
  throw EInOutError(FileErrorMessage(errorNumber));
}

// Closes the descriptor on every path out of a read.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string FileErrorMessage(int errorNumber) {
  if (errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS)
    return kFileAccessDenied;
  return "I/O error " + std::to_string(errorNumber);
}

QString GetProgramPath() { return QCoreApplication::applicationDirPath(); }

QString SavedInputsFolder() { return SavedInputsFolderFor(GetProgramPath()); }

QString SavedInputsFolderFor(const QString& programFolder) {
  // An installed program's folder is the system's, whoever may write to it (root may write to
  // /usr/bin): the inputs are the user's and go with the user's data.
  if (!IsInstalledProgram(programFolder) && QFileInfo(programFolder).isWritable())
    return programFolder;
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
    if (count == 0) return content;
    content.append(chunk, static_cast<std::size_t>(count));
  }
}

// The folder must let the file be replaced: a folder that may not be written is "File access
// denied" even where the old file itself could be rewritten in place.
void ReplaceFileContent(const QString& path, const std::string& content) {
  if (QFileInfo(path).isDir()) ThrowFileError(EISDIR);
  try {
    WriteFileAtomically(path, QByteArray::fromStdString(content),
                        {.keepUnwritableFiles = true, .keepReadOnlyFiles = true});
  } catch (const FileWriteError& error) {
    ThrowFileError(error.ErrorNumber());
  }
}

void DeleteFileQuietly(const QString& path) { QFile::remove(path); }
