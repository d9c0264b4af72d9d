#include "cli/cli_options.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::array<std::string_view, NumFields> kFieldOptions = {
    "--mean-x", "--sd-x", "--mean-y", "--sd-y", "--t", "--n", "--case-x", "--case-y"};

std::optional<LimitsChoice> LimitsNamed(std::string_view name) {
  if (name == "two-sided") return LimitsChoice::TwoSided;
  if (name == "lower") return LimitsChoice::OneSidedLower;
  if (name == "upper") return LimitsChoice::OneSidedUpper;
  return std::nullopt;
}

std::optional<OutputFormat> FormatNamed(std::string_view name) {
  if (name == "report") return OutputFormat::Report;
  if (name == "csv") return OutputFormat::Csv;
  if (name == "json") return OutputFormat::Json;
  if (name == "summary") return OutputFormat::Summary;
  return std::nullopt;
}

// A whole number from 1 to kMaxJobs, digits only.
std::optional<int> JobsFrom(const std::string& value) {
  constexpr std::size_t kMaxDigits = 3;
  if (value.empty() || value.size() > kMaxDigits ||
      value.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int jobs = std::stoi(value);
  if (jobs < 1 || jobs > kMaxJobs) return std::nullopt;
  return jobs;
}

int FieldIndexOf(std::string_view option) {
  for (int k = 0; k < NumFields; ++k) {
    if (kFieldOptions[k] == option) return k;
  }
  return -1;
}

bool TakesValue(std::string_view option) {
  return FieldIndexOf(option) >= 0 || option == "--limits" || option == "--notes" ||
         option == "--cases" || option == "--format" || option == "--jobs" ||
         TakesSampleValue(option);
}

// Stores one option's value; a message when the value is not one the option accepts.
std::optional<std::string> Apply(CliOptions& options, std::string_view option, std::string value) {
  if (const int k = FieldIndexOf(option); k >= 0) {
    options.fields[k] = std::move(value);
  } else if (option == "--limits") {
    const auto limits = LimitsNamed(value);
    if (!limits) return "--limits takes two-sided, lower or upper, not '" + value + "'";
    options.limits = *limits;
  } else if (option == "--notes") {
    options.notes.push_back(std::move(value));
  } else if (option == "--cases") {
    options.casesFile = std::move(value);
  } else if (option == "--format") {
    const auto format = FormatNamed(value);
    if (!format) return "--format takes report, csv, json or summary, not '" + value + "'";
    options.format = *format;
  } else if (option == "--jobs") {
    options.jobs = JobsFrom(value);
    if (!options.jobs) {
      return "--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs) + ", not '" +
             value + "'";
    }
  } else {
    return ApplySampleOption(options.samples, option, std::move(value));
  }
  return std::nullopt;
}

}  // namespace

std::variant<CliOptions, UsageError> ParseArguments(const std::vector<std::string>& args) {
  CliOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      options.help = true;
      continue;
    }
    if (arg == "--version") {
      options.version = true;
      continue;
    }
    if (arg == "--summary") {
      options.summary = true;
      continue;
    }
    if (IsSampleFlag(arg)) {
      ApplySampleFlag(options.samples, arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string option = arg.substr(0, equals);
    if (!TakesValue(option)) return UsageError{"unknown option '" + arg + "'"};
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return UsageError{option + " needs a value"};
    }
    if (auto fault = Apply(options, option, std::move(value))) return UsageError{*fault};
  }
  const bool listing = options.samples.command == SampleCommand::List;
  if (options.format == OutputFormat::Csv && !options.casesFile && !listing) {
    return UsageError{"--format csv needs --cases or --list-samples"};
  }
  if (options.jobs && !options.casesFile) return UsageError{"--jobs needs --cases"};
  const bool anyStatGiven = std::any_of(options.fields.begin(), options.fields.begin() + kFieldN,
                                        [](const std::string& text) { return !text.empty(); });
  if (auto fault = SampleOptionsFault(options.samples, anyStatGiven, options.casesFile.has_value()))
    return UsageError{*fault};
  if (options.samples.rounding &&
      (options.casesFile || options.format != OutputFormat::Report || options.summary)) {
    return UsageError{"--rounding goes with the report of one case"};
  }
  if (options.summary &&
      (options.format == OutputFormat::Csv || options.format == OutputFormat::Json)) {
    return UsageError{"--summary goes with the report, not with --format csv or json"};
  }
  return options;
}

std::string UsageText() {
  return "Usage: quenlock-cli [options]\n"
         "Builds a regression equation from a control sample's summary statistics and applies it\n"
         "to a case's scores.\n"
         "\n"
         "  --mean-x TEXT    mean of the predictor (X) in the control sample\n"
         "  --sd-x TEXT      standard deviation of X\n"
         "  --mean-y TEXT    mean of the criterion (Y)\n"
         "  --sd-y TEXT      standard deviation of Y\n"
         "  --t TEXT         t of a paired samples t-test comparing the X and Y means\n"
         "  --n TEXT         sample size\n"
         "  --case-x TEXT    the case's score on X\n"
         "  --case-y TEXT    the case's obtained score on Y\n"
         "  --limits two-sided|lower|upper   95% limits to report (default two-sided)\n"
         "  --notes TEXT     a line of notes for the report (repeatable)\n"
         "  --cases FILE     CSV of cases with header case_x,case_y or id,case_x,case_y; rows may\n"
         "                   bring their own controls in columns mean_x,sd_x,mean_y,sd_y,t,n or\n"
         "                   sample (a library sample's name)\n"
         "  --format report|csv|json|summary  reports (default), one CSV row per case (with\n"
         "                   --cases), one JSON object per case (JSON Lines with --cases), or\n"
         "                   the summary sentence alone, one line per case\n"
         "  --summary        print the summary sentence after each report\n"
         "  --jobs N         with --cases: analyse on N threads (default: one per core); the\n"
         "                   output is the same for every N\n"
         "  --help           show this text\n"
         "  --version        show the version\n" +
         SampleUsageText() +
         "\n"
         "Numbers are plain decimals: digits with at most one point and an optional leading\n"
         "minus, such as 98.5 or -0.25; no exponent (1e3), no plus sign, no comma.\n"
         "\n"
         "Exit status: 0 success, 1 rejected input, 2 usage error.\n";
}
