/*
 * Returns the path from SamplesLibraryPath(SystemVariable) as a Qt file name.
 */
#include "samples_dialog/desktop_library_path.h"

#include <QFile>

#include "samples/library_location.h"

QString DesktopSamplesLibraryPath() {
  return QFile::decodeName(QByteArray::fromStdString(SamplesLibraryPath(SystemVariable)));
}
