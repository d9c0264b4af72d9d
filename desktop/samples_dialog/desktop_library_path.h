#pragma once
// The desktop program's library file: QUENLOCK_SAMPLES_DB when set, otherwise samples.sqlite in
// the folder Qt's AppDataLocation names (the command line computes the same folder without Qt).

#include <QString>

QString DesktopSamplesLibraryPath();
