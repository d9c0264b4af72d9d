#include "samples/library_location.h"

namespace {

std::string Variable(const EnvironmentLookup& lookup, const char* name) {
  const char* value = lookup(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::string DefaultSamplesLibraryPath(const EnvironmentLookup& lookup) {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored, as Qt ignores it.
  std::string dataHome = Variable(lookup, "XDG_DATA_HOME");
  if (dataHome.empty() || dataHome.front() != '/')
    dataHome = Variable(lookup, "HOME") + "/.local/share";
  return dataHome + "/" + kApplicationFolder + "/" + kSamplesDbFileName;
}

std::string SamplesLibraryPath(const EnvironmentLookup& lookup) {
  const std::string chosen = Variable(lookup, kSamplesDbVariable);
  return chosen.empty() ? DefaultSamplesLibraryPath(lookup) : chosen;
}
