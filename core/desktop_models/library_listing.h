#pragma once
// What the windows list of the sample library: a look that changes nothing. An absent library
// lists no samples, since opening one would create it; a library that cannot be read lists none
// and says why.

#include <optional>
#include <string>
#include <vector>

#include "samples/control_sample.h"

struct LibraryListing {
  std::vector<ControlSample> samples;
  std::optional<std::string> problem;
};

// The library is read only where it exists: opening one creates it.
bool LibraryExists(const std::string& path);

LibraryListing ListExistingLibrary(const std::string& path);
