#pragma once
// What a window's status bar says once it has saved a file: where the file went, in the form the
// system's own file manager shows paths.

#include <QString>

QString SavedMessage(const QString& path);
