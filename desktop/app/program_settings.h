#pragma once
// The desktop program's settings file, ~/.config/Quenlock/Quenlock.conf: the choices it remembers
// from one run to the next (Exact probabilities, the file dialogs' folders). Its data files, the
// sample library and the saved inputs, live elsewhere and are not moved by it.

#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> ProgramSettings();

// Earlier versions named no organisation, so Qt kept their settings under "Unknown Organization";
// on the first run that finds no settings of its own, they are copied over.
void BringOverEarlierSettings();
