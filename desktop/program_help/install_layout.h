#pragma once
// How an installed program is told from a copy run where it was built or unpacked: installed, it
// sits in <prefix>/bin with its documentation in <prefix>/share/doc/quenlock, as the package and
// `cmake --install` put them. An installed program keeps what it writes out of its own folder.

#include <QString>

// The documentation folder of the program in programFolder when it is installed; empty when it is
// not.
QString InstalledDocFolder(const QString& programFolder);

bool IsInstalledProgram(const QString& programFolder);
