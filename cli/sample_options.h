#pragma once
// The command line's options for the library of control samples: --sample takes fields 1-6 from
// it, the library commands list, save, delete, import and export samples, and --rounding shows
// what the rounding of the six statistics does to the results.

#include <optional>
#include <string>
#include <string_view>

#include "analysis/sample_identity.h"
#include "samples/sample_store.h"

enum class SampleCommand { List, Save, Delete, Import, Export };

struct SampleOptions {
  std::optional<std::string> sampleName;  // --sample
  std::optional<SampleCommand> command;
  std::string commandValue;                // the name or file the command names
  std::optional<std::string> libraryPath;  // --samples-db
  ClashPolicy onClash = ClashPolicy::Skip;
  bool onClashGiven = false;
  std::optional<std::string> source;
  std::optional<std::string> labelX;
  std::optional<std::string> labelY;
  bool rounding = false;
  // Filled once --sample has been looked up, so the report can name it.
  std::optional<SampleIdentity> identity;
};

// Options without a value.
bool IsSampleFlag(std::string_view option);
void ApplySampleFlag(SampleOptions& options, std::string_view option);

bool TakesSampleValue(std::string_view option);
// A message when the value is not one the option accepts or a second command is given.
std::optional<std::string> ApplySampleOption(SampleOptions& options, std::string_view option,
                                             std::string value);

// The combinations that make no sense; fieldsGiven says which of the six statistics' options
// were used.
std::optional<std::string> SampleOptionsFault(const SampleOptions& options, bool anyStatGiven,
                                              bool casesGiven);

// The usage lines of these options.
std::string SampleUsageText();
