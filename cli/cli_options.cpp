#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/option_suggestion.h"
#include "cli/option_table.h"

namespace {

// A value an option does not take, thrown from the option's callback so that parsing stops at
// the first fault, in the order of the arguments.
struct OptionFault {
  std::string message;
};

// Where each option's help begins in --help, unless its name and value reach further.
constexpr std::size_t kHelpColumn = 19;
constexpr std::size_t kIndent = 2;
constexpr std::size_t kLeastGap = 2;

const char* GroupName(OptionGroup group) {
  switch (group) {
    case OptionGroup::Analysis:
      return "Analysis";
    case OptionGroup::Library:
      return "Library";
    case OptionGroup::Unlisted:
      break;
  }
  return "";  // CLI11's mark of an option left out of the help
}

// The usage text from the options CLI11 holds: each listed group after a blank line (the
// library's under its heading), one option a line, the help in a column.
class UsageFormatter : public CLI::FormatterBase {
 public:
  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode) const override {
    std::string text = "Usage: " + name + " [options]\n" + app->get_description() + "\n";
    std::string group;
    for (const CLI::Option* option : app->get_options()) {
      if (option->get_group().empty()) continue;
      if (option->get_group() != group) {
        group = option->get_group();
        text += "\n" + Heading(group);
      }
      text += OptionLines(*option);
    }
    return text + "\n" + app->get_footer() + "\n";
  }

 private:
  static std::string Heading(const std::string& group) {
    if (group != GroupName(OptionGroup::Library)) return "";
    return UsageFrameText().libraryHeading + "\n";
  }

  static std::string OptionLines(const CLI::Option& option) {
    std::string lines = std::string(kIndent, ' ') + option.get_name();
    if (!option.get_type_name().empty()) lines += " " + option.get_type_name();
    const std::string& help = option.get_description();
    if (help.empty()) return lines + "\n";
    lines.resize(std::max(kHelpColumn, lines.size() + kLeastGap), ' ');
    for (const char c : help)
      lines += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
    return lines + "\n";
  }
};

// Every option of the table, storing into options as it is met.
std::unique_ptr<CLI::App> MakeApp(CliOptions& options) {
  const UsageFrame& frame = UsageFrameText();
  auto app = std::make_unique<CLI::App>(frame.description, frame.program);
  app->set_help_flag();
  app->allow_extras();
  app->footer(frame.footer);
  app->formatter(std::make_shared<UsageFormatter>());
  for (const OptionRow& row : OptionTable()) {
    const auto store = [&options, &row](const std::string& value) {
      if (auto fault = row.store(options, value)) throw OptionFault{*fault};
    };
    CLI::Option* option =
        row.IsFlag()
            ? app->add_flag_function(row.name, [store](std::int64_t) { store({}); })
            : app->add_option_function<std::string>(row.name, store)->type_name(row.valueName);
    option->description(row.help)->group(GroupName(row.group))->trigger_on_parse();
  }
  return app;
}

struct HandedOver {
  std::vector<std::string> args;
  std::optional<std::string> stop;  // the fault of the first argument not handed over
};

// An argument as typed, quoted only where it would otherwise not show.
std::string Shown(const std::string& arg) {
  const bool plain = !arg.empty() && arg.find_first_of(" \t") == std::string::npos;
  return plain ? arg : "'" + arg + "'";
}

// Names the option meant, when one is near, and where the names are: a value after "=" plays no
// part in it.
std::string UnknownOption(const std::string& arg) {
  const std::string name = arg.substr(0, arg.find('='));
  std::vector<std::string> names;
  for (const OptionRow& row : OptionTable()) names.push_back(row.name);
  const auto meant = NearestOption(name, names);
  return "unknown option " + Shown(name) + (meant ? " (did you mean " + *meant + "?)" : "") +
         "; quenlock-cli --help lists the options";
}

// CLI11 reads "--name=" as "--name" followed by the next argument, and "--flag=true" as the flag;
// this program has always read the first as an empty value (so "--samples-db=$UNSET" cannot
// take the next option for a file name) and refused the second. So each option's value is
// paired with it here, as the next argument or the text after "=", and the arguments are handed
// to CLI11 only up to a flag given a value or a last option without one.
HandedOver HandOver(const std::vector<std::string>& args) {
  HandedOver handed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::size_t equals = arg.find('=');
    const OptionRow* row = FindOption(std::string_view(arg).substr(0, equals));
    if (row == nullptr || (row->IsFlag() && equals == std::string::npos)) {
      handed.args.push_back(arg);  // a flag, or an argument that CLI11 finds unknown
    } else if (row->IsFlag()) {
      handed.stop = row->name + " takes no value";
      break;
    } else if (equals != std::string::npos) {
      handed.args.insert(handed.args.end(), {row->name, arg.substr(equals + 1)});
    } else if (i + 1 < args.size()) {
      handed.args.insert(handed.args.end(), {row->name, args[++i]});
    } else {
      handed.stop = row->name + " needs a value";
      break;
    }
  }
  return handed;
}

}  // namespace

std::variant<CliOptions, UsageError> ParseArguments(const std::vector<std::string>& args) {
  CliOptions options;
  const auto app = MakeApp(options);
  const HandedOver handed = HandOver(args);
  std::optional<std::string> fault;
  try {
    app->parse(std::vector<std::string>(handed.args.rbegin(), handed.args.rend()));
  } catch (const OptionFault& optionFault) {
    fault = optionFault.message;
  } catch (const CLI::ParseError& error) {
    fault = error.what();  // not expected: every value is paired and every text taken
  }
  // CLI11 sets unknown arguments aside and goes on, so one met before the fault came first.
  if (const auto unknown = app->remaining(); !unknown.empty())
    return UsageError{UnknownOption(unknown.front())};
  if (fault) return UsageError{*fault};
  if (handed.stop) return UsageError{*handed.stop};
  for (const CombinationRule& rule : CombinationRules()) {
    if (rule.broken(options)) return UsageError{rule.message};
  }
  return options;
}

std::string UsageText() {
  CliOptions unused;
  return MakeApp(unused)->help();
}

std::optional<SingleCaseAnalysis> SingleCaseAnalysisOf(const CliOptions& options) {
  const auto& single = options.single;
  const bool regression = !single.analysis || single.analysis == SingleCaseAnalysis::Regression;
  if (regression && single.r.empty() && !single.rPerRow) return std::nullopt;
  return single.analysis.value_or(SingleCaseAnalysis::Regression);
}
