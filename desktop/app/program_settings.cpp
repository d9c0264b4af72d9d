/*
 * Opens the settings under the program's own organisation and application name, and copies the
 * older settings across once.
 */
#include "app/program_settings.h"

#include <QString>

namespace {

const QString kProgramName = QStringLiteral("Quenlock");
// What Qt files settings under when a program names no organisation.
const QString kEarlierOrganisation = QStringLiteral("Unknown Organization");

}  // namespace

std::unique_ptr<QSettings> ProgramSettings() {
  return std::make_unique<QSettings>(kProgramName, kProgramName);
}

void BringOverEarlierSettings() {
  const auto settings = ProgramSettings();
  // Any key of its own means the program has saved settings before, so the copy is skipped and
  // nothing it wrote is overwritten.
  if (!settings->allKeys().isEmpty()) return;
  const QSettings earlier(kEarlierOrganisation, kProgramName);
  for (const QString& key : earlier.allKeys()) settings->setValue(key, earlier.value(key));
}
