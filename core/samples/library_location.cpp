#include "samples/library_location.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string Variable(const EnvironmentLookup& lookup, const char* name) {
  const char* value = lookup(name);
  return value != nullptr ? value : "";
}

// A missing HOME leaves the root folder, where Qt's home folder falls back too.
std::string XdgDataFolder(const EnvironmentLookup& lookup) {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored, as Qt ignores it.
  const std::string dataHome = Variable(lookup, "XDG_DATA_HOME");
  if (!dataHome.empty() && dataHome.front() == '/') return dataHome;
  return Variable(lookup, "HOME") + "/.local/share";
}

// Qt writes Windows folders with forward slashes, and so does this.
std::string WindowsDataFolder(const EnvironmentLookup& lookup) {
  std::string folder = Variable(lookup, "APPDATA");
  if (folder.empty()) folder = Variable(lookup, "LOCALAPPDATA");
  if (folder.empty()) return XdgDataFolder(lookup);
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return folder;
}

}  // namespace

const char* SystemVariable(const char* name) { return std::getenv(name); }

std::string DefaultSamplesLibraryPath(const EnvironmentLookup& lookup, DataFolderRule rule) {
  const std::string dataFolder =
      rule == DataFolderRule::Windows ? WindowsDataFolder(lookup) : XdgDataFolder(lookup);
  return dataFolder + "/" + kApplicationFolder + "/" + kSamplesDbFileName;
}

std::string SamplesLibraryPath(const EnvironmentLookup& lookup, DataFolderRule rule) {
  const std::string chosen = Variable(lookup, kSamplesDbVariable);
  return chosen.empty() ? DefaultSamplesLibraryPath(lookup, rule) : chosen;
}
