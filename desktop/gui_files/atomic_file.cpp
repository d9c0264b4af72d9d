/*
 * Adapts the byte-level WriteFileWhole for Qt callers. Paths are encoded with QFile::encodeName,
 * and a returned failure becomes a thrown FileWriteError with a reason worded in Qt's style. The
 * callback form first writes into a memory buffer and then takes the byte path.
 */
#include "gui_files/atomic_file.h"

#include <QBuffer>
#include <QFile>
#include <cerrno>

#include "text_io/atomic_file.h"

namespace {

// The windows word a failure as Qt's own saving does.
QString Reason(const WriteFailure& failure, const QString& path) {
  switch (failure.kind) {
    case WriteFailure::Kind::Folder:
      return QStringLiteral("Filename refers to a directory");
    case WriteFailure::Kind::ReadOnlyFile:
      return QStringLiteral("the file is read-only");
    case WriteFailure::Kind::UnwritableFile:
      return QStringLiteral("Existing file %1 is not writable").arg(path);
    case WriteFailure::Kind::System:
      break;
  }
  // System failures get Qt's text for their error number.
  return qt_error_string(failure.errorNumber);
}

}  // namespace

FileWriteError::FileWriteError(const QString& path, const QString& reason, int errorNumber)
    : std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, reason).toStdString()),
      errorNumber_(errorNumber) {}

void WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         WriteRules rules) {
  // The writer fills memory first, so that what reaches the disk is written in one go.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // A writer that returns false has reached nothing on disk, so no file is touched; the error
  // reports EIO.
  if (!write(buffer))
    throw FileWriteError(path, QStringLiteral("the data could not be written"), EIO);
  WriteFileAtomically(path, buffer.data(), rules);
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes, WriteRules rules) {
  const auto failure = WriteFileWhole(QFile::encodeName(path).toStdString(),
                                      std::string_view(bytes.constData(), bytes.size()), rules);
  // An empty failure means the whole file was written; otherwise its error number is carried into
  // the exception.
  if (failure) throw FileWriteError(path, Reason(*failure, path), failure->errorNumber);
}
