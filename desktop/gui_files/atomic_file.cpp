#include "gui_files/atomic_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

// The system's error number of the step that failed, read before anything else can change it;
// Qt names a failure but keeps no number.
int LastErrorNumber() { return errno != 0 ? errno : EIO; }

bool IsReadOnlyFile(const QFileInfo& info) {
  return info.isFile() && (!info.isWritable() || !(info.permissions() & QFile::WriteOwner));
}

[[noreturn]] void Fail(const QSaveFile& file, const QString& path, int errorNumber) {
  const QString reason = file.error() == QFileDevice::NoError
                             ? QStringLiteral("the data could not be written")
                             : file.errorString();
  throw FileWriteError(path, reason, errorNumber);
}

}  // namespace

FileWriteError::FileWriteError(const QString& path, const QString& reason, int errorNumber)
    : std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, reason).toStdString()),
      errorNumber_(errorNumber) {}

void WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         WriteRules rules) {
  const QFileInfo target(path);
  if (rules.keepReadOnlyFiles && IsReadOnlyFile(target))
    throw FileWriteError(path, QStringLiteral("the file is read-only"), EACCES);
  QSaveFile file(path);
  file.setDirectWriteFallback(rules.writeInPlaceWhereReplacingFails);
  // Each step clears errno first, so the number read after a failure is that step's own.
  errno = 0;
  // Unbuffered, so that a short write shows at once: a buffered one would surface only when
  // commit() flushes, where a partial flush goes unnoticed.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(file, path, LastErrorNumber());
  errno = 0;
  if (!write(file)) Fail(file, path, LastErrorNumber());
  errno = 0;
  if (!file.commit()) Fail(file, path, LastErrorNumber());
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes, WriteRules rules) {
  WriteFileAtomically(
      path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, rules);
}
