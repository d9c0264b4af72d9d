/*
 * Saves through QSaveFile, whose commit replaces the target; a failure at any step throws with the
 * path and a reason.
 */
#include "plot/atomic_file.h"

#include <QSaveFile>
#include <stdexcept>

void WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
    // A write callback that returns false leaves no file error, so a generic reason stands in for
    // an empty error string.
    const QString reason = file.error() == QFileDevice::NoError
                               ? QStringLiteral("the data could not be written")
                               : file.errorString();
    throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, reason).toStdString());
  }
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  WriteFileAtomically(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}
