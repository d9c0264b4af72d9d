#include "probability/warning_hook.h"

#include <utility>

namespace {

WarningHandler& InstalledHandler() {
  static WarningHandler handler;
  return handler;
}

}  // namespace

void RaiseWarning(const std::string& message) {
  // A copy, so a handler that installs another one while it runs cannot pull itself away.
  const WarningHandler handler = InstalledHandler();
  if (handler) handler(message);
}

ScopedWarningHandler::ScopedWarningHandler(WarningHandler handler)
    : previous_(std::exchange(InstalledHandler(), std::move(handler))) {}

ScopedWarningHandler::~ScopedWarningHandler() { InstalledHandler() = std::move(previous_); }
