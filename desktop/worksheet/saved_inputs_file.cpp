#include "worksheet/saved_inputs_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <limits>
#include <variant>

#include "analysis/program_identity.h"
#include "desktop_models/saved_inputs_format.h"
#include "gui_files/atomic_file.h"
#include "program_help/install_layout.h"
#include "text_io/file_reading.h"
#include "worksheet/latin1_text.h"

namespace {

constexpr char kFileAccessDenied[] = "File access denied";
// The file is the program's own and small, so it is read whole, however long.
constexpr std::size_t kNoSizeLimit = std::numeric_limits<std::size_t>::max();

[[noreturn]] void ThrowFileError(int errorNumber) {
  throw EInOutError(FileErrorMessage(errorNumber));
}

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
  auto read = ReadWholeFile(QFile::encodeName(path).toStdString(), kNoSizeLimit);
  if (const auto* unreadable = std::get_if<UnreadableFile>(&read))
    ThrowFileError(unreadable->errorNumber);
  return std::get<std::string>(std::move(read));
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
