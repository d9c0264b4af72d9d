/*
 * Wraps the platform's file dialogs with folder memory: the folder of each chosen path is
 * remembered for its kind of file and becomes the next dialog's start.
 */
#include "dialogs/dialogs.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> Dialogs::AskSaveFile(QWidget* parent, FileKind kind,
                                            SaveFileRequest request) {
  const QString folder = QString::fromStdString(folders_.Folder(kind));
  // Only a bare file name is put in the folder: with folder /data, results.csv becomes
  // /data/results.csv, while sub/results.csv stays as given.
  if (!folder.isEmpty() && QFileInfo(request.proposedPath).fileName() == request.proposedPath)
    request.proposedPath = QDir(folder).filePath(request.proposedPath);
  auto path = AskSaveFileName(parent, request);
  if (path) folders_.RememberFileFolder(kind, path->toStdString());
  return path;
}

std::optional<QString> Dialogs::AskOpenFile(QWidget* parent, FileKind kind, const QString& filter) {
  auto path = AskOpenFileName(parent, QString::fromStdString(folders_.Folder(kind)), filter);
  if (path) folders_.RememberFileFolder(kind, path->toStdString());
  return path;
}
