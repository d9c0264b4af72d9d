#include "program_help/install_layout.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Every installation carries the copyright file; a build tree or an unpacked archive of the
// programs alone does not.
const QString kDocFolder = QStringLiteral("../share/doc/quenlock");
const QString kInstalledMarker = QStringLiteral("copyright");

}  // namespace

QString InstalledDocFolder(const QString& programFolder) {
  if (QFileInfo(programFolder).fileName() != QStringLiteral("bin")) return {};
  const QString docFolder = QDir::cleanPath(QDir(programFolder).filePath(kDocFolder));
  return QFileInfo::exists(QDir(docFolder).filePath(kInstalledMarker)) ? docFolder : QString();
}

bool IsInstalledProgram(const QString& programFolder) {
  return !InstalledDocFolder(programFolder).isEmpty();
}
