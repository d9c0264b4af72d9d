#pragma once
// Every option of quenlock-cli in one table: its name, the value it takes, where --help lists it
// and what it says there, and how its value lands in CliOptions (with the message for a value it
// does not take). The combinations that make no sense are a second table beside it. Adding an
// option is one row here and the member of CliOptions it fills; the parser and the usage text
// (cli_options.cpp) read everything else from the table.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"

// Where --help lists an option. Unlisted options are explained in another option's help.
enum class OptionGroup { Analysis, Library, Unlisted };

// Stores a value (for a flag, an empty text); the message when the option does not take it.
using OptionStore =
    std::function<std::optional<std::string>(CliOptions& options, const std::string& value)>;

struct OptionRow {
  std::string name;       // "--mean-x"
  std::string valueName;  // "TEXT", "FILE", "two-sided|lower|upper"...; empty for a flag
  OptionGroup group;
  std::string help;  // a line break continues the help on the next line, at the help column
  OptionStore store;

  bool IsFlag() const { return valueName.empty(); }
};

const std::vector<OptionRow>& OptionTable();

// The row of the option called name, or nullptr when there is none.
const OptionRow* FindOption(std::string_view name);

// A combination of options that makes no sense, and what the user is told.
// Said at parsing, and again once --sample has been looked up and holds r.
inline constexpr const char* kRoundingNeedsT =
    "--rounding goes with the regression on a paired t (--t)";

struct CombinationRule {
  bool (*broken)(const CliOptions& options);
  std::string message;
};

// Checked in this order once every option has been read; the first broken rule is the one told.
const std::vector<CombinationRule>& CombinationRules();

// What --help says before the options, the heading of each listed group, and after the options.
struct UsageFrame {
  std::string program;
  std::string description;
  std::string libraryHeading;
  std::string footer;
};

const UsageFrame& UsageFrameText();
