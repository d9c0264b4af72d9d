/*
 * Parses the library options into a SampleOptions. IsSampleFlag and TakesSampleValue tell which
 * options belong here, and ApplySampleFlag or ApplySampleOption records each one;
 * ApplySampleOption returns an error text or nothing. SetCommand allows only one library command
 * per run. SampleOptionsFault then checks the finished options for combinations that do not go
 * together, and SampleUsageText gives the help text for these options.
 */
#include "cli/sample_options.h"

namespace {

// The options the SetCommand message names, in this order.
constexpr std::string_view kCommandOptions[] = {
    "--list-samples", "--save-sample", "--delete-sample", "--import-samples", "--export-samples"};

std::optional<ClashPolicy> ClashNamed(std::string_view name) {
  // Only these exact lower-case words match; any other spelling gives nothing, which
  // ApplySampleOption turns into its error.
  if (name == "skip") return ClashPolicy::Skip;
  if (name == "replace") return ClashPolicy::Replace;
  if (name == "rename") return ClashPolicy::Rename;
  return std::nullopt;
}

std::optional<SampleCommand> CommandNamed(std::string_view option) {
  if (option == "--list-samples") return SampleCommand::List;
  if (option == "--save-sample") return SampleCommand::Save;
  if (option == "--delete-sample") return SampleCommand::Delete;
  if (option == "--import-samples") return SampleCommand::Import;
  if (option == "--export-samples") return SampleCommand::Export;
  return std::nullopt;
}

std::optional<std::string> SetCommand(SampleOptions& options, SampleCommand command,
                                      std::string value) {
  // A second command, even the same option repeated, is refused with a message naming all five
  // options. The command set first stays in place.
  if (options.command) {
    std::string names;
    for (const auto name : kCommandOptions)
      names += (names.empty() ? "" : ", ") + std::string(name);
    return "use one of " + names + " at a time";
  }
  options.command = command;
  options.commandValue = std::move(value);
  return std::nullopt;
}

}  // namespace

bool IsSampleFlag(std::string_view option) {
  // The two library options that take no value.
  return option == "--list-samples" || option == "--rounding";
}

void ApplySampleFlag(SampleOptions& options, std::string_view option) {
  // Any option other than --rounding is treated as --list-samples, so this must be called only
  // with an option IsSampleFlag accepts. The list command gets an empty value.
  if (option == "--rounding") {
    options.rounding = true;
  } else {
    SetCommand(options, SampleCommand::List, {});
  }
}

bool TakesSampleValue(std::string_view option) {
  // Every command but --list-samples takes a value, as do the six options listed after it.
  return (CommandNamed(option) && option != "--list-samples") || option == "--sample" ||
         option == "--samples-db" || option == "--on-clash" || option == "--source" ||
         option == "--label-x" || option == "--label-y";
}

std::optional<std::string> ApplySampleOption(SampleOptions& options, std::string_view option,
                                             std::string value) {
  // Commands are matched first. An option matching none of the branches falls through and is
  // accepted without effect.
  if (const auto command = CommandNamed(option)) return SetCommand(options, *command, value);
  if (option == "--sample") {
    options.sampleName = std::move(value);
  } else if (option == "--samples-db") {
    options.libraryPath = std::move(value);
  } else if (option == "--on-clash") {
    const auto policy = ClashNamed(value);
    if (!policy) return "--on-clash takes skip, replace or rename, not '" + value + "'";
    options.onClash = *policy;
    // This records that --on-clash was typed, so SampleOptionsFault can refuse it outside an
    // import even though the policy it gives is the default.
    options.onClashGiven = true;
  } else if (option == "--source") {
    options.source = std::move(value);
  } else if (option == "--label-x") {
    options.labelX = std::move(value);
  } else if (option == "--label-y") {
    options.labelY = std::move(value);
  }
  return std::nullopt;
}

std::optional<std::string> SampleOptionsFault(const SampleOptions& options, bool anyStatGiven,
                                              bool casesGiven) {
  // The checks run in this order and the first failure is returned. For example, --sample with
  // --mean-x is reported even when --source is also misplaced.
  if (options.sampleName && anyStatGiven)
    return "--sample takes the six statistics from the library; leave out --mean-x, --sd-x, "
           "--mean-y, --sd-y, --t and --n";
  const bool saving = options.command == SampleCommand::Save;
  if (!saving && (options.source || options.labelX || options.labelY))
    return "--source, --label-x and --label-y go with --save-sample";
  if (options.onClashGiven && options.command != SampleCommand::Import)
    return "--on-clash goes with --import-samples";
  if (options.command && (options.sampleName || casesGiven || options.rounding))
    return "a library command runs on its own, without --sample, --cases or --rounding";
  // A save given an empty name, as in --save-sample "", is refused.
  if (saving && options.commandValue.empty()) return "--save-sample needs a name";
  return std::nullopt;
}

std::string SampleUsageText() {
  // The text begins with a newline, so it opens with a blank line after whatever text precedes it.
  return "\n"
         "Control samples kept in a library (by default samples.sqlite in the application's\n"
         "data folder; QUENLOCK_SAMPLES_DB or --samples-db FILE choose another):\n"
         "  --sample NAME    take the six statistics from the library's sample NAME\n"
         "  --rounding       also show how far the rounding of the six statistics moves r and\n"
         "                   the case's results\n"
         "  --list-samples   list the library (--format csv: every field, as CSV)\n"
         "  --save-sample NAME  store the six statistics given as options under NAME, with\n"
         "                   --source TEXT, --label-x TEXT and --label-y TEXT if wanted\n"
         "  --delete-sample NAME\n"
         "  --import-samples FILE  add the samples of a JSON or CSV file, all or none\n"
         "  --on-clash skip|replace|rename  what import does with a name already in the library\n"
         "                   (default skip)\n"
         "  --export-samples FILE  write the library to FILE (CSV when it ends in .csv, else "
         "JSON)\n"
         "  --samples-db FILE  the library file to use\n";
}
