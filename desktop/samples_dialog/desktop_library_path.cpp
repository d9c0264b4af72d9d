#include "samples_dialog/desktop_library_path.h"

#include <QDir>
#include <QStandardPaths>

#include "samples/library_location.h"

QString DesktopSamplesLibraryPath() {
  const QString chosen = qEnvironmentVariable(kSamplesDbVariable);
  if (!chosen.isEmpty()) return chosen;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return QDir(folder).filePath(QString::fromLatin1(kSamplesDbFileName));
}
