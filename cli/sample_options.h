#pragma once
// The command line's options for the library of control samples: --sample takes fields 1-6 from
// it, the library commands list, save, delete, import and export samples, and --rounding shows
// what the rounding of the six statistics does to the results.

#include <optional>
#include <string>

#include "analysis/sample_identity.h"
#include "samples/sample_store.h"

enum class SampleCommand { List, Save, Delete, Import, Export };

struct SampleOptions {
  std::optional<std::string> sampleName;  // --sample
  std::optional<SampleCommand> command;
  std::string commandValue;                // the name or file the command names
  std::optional<std::string> libraryPath;  // --samples-db
  std::optional<ClashPolicy> onClash;      // none given: skip
  std::optional<std::string> source;
  std::optional<std::string> labelX;
  std::optional<std::string> labelY;
  bool rounding = false;
  // Filled once --sample has been looked up, so the report can name it.
  std::optional<SampleIdentity> identity;
};
