/*
 * Cleans the path, so "a//b/./c" reads "a/b/c", with native separators.
 */
#include "gui_files/saved_message.h"

#include <QDir>

QString SavedMessage(const QString& path) {
  return QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(QDir::cleanPath(path)));
}
