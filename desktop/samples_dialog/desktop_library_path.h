#pragma once
// The desktop program's library file, where every front end looks for it
// (samples/library_location.h), as Qt spells a file name.

#include <QString>

QString DesktopSamplesLibraryPath();
