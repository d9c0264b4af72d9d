/*
 * Builds, once, the table that defines every command-line option, and the rules on which options
 * may be given together. Each OptionRow holds the option's name, the name of its value for --help,
 * its group and help text, and a store function. That function writes the parsed value into
 * CliOptions and returns a message when the value is not taken. Builders such as Text, Choice and
 * WholeNumber make those functions from a slot lambda that returns a reference into CliOptions.
 * MakeApp registers the rows with CLI11 in table order, HandOver finds rows with FindOption, and
 * ParseArguments then checks CombinationRules in order, stopping at the first rule broken.
 */
#include "cli/option_table.h"

#include <algorithm>
#include <array>

#include "descriptions/analyses.h"
#include "descriptions/limits.h"
#include "text_io/text_joining.h"

namespace {

using Fault = std::optional<std::string>;

// A choice paired with the text typed for it; Choice compares values with name exactly, so "Lower"
// does not match "lower".
template <class T>
struct Named {
  std::string name;
  T value;
};

// Each choice by the name the core's descriptions give it.
template <class T, std::size_t N, class NameOf>
std::vector<Named<T>> Described(const std::array<T, N>& choices, NameOf nameOf) {
  std::vector<Named<T>> named;
  // Whatever string-like value nameOf returns is copied into an owned std::string, so the list
  // keeps its names after the call.
  for (const T choice : choices) named.push_back({std::string(nameOf(choice)), choice});
  return named;
}

// "a, b or c"
std::string Alternatives(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) text += k + 1 == names.size() ? " or " : ", ";
    text += names[k];
  }
  return text;
}

// For example "--jobs takes a whole number from 1 to 256, not 'x'".
std::string NotTaken(const std::string& option, const std::string& what, const std::string& value) {
  return option + " takes " + what + ", not '" + value + "'";
}

// The store ignores its text and never returns a message. MakeApp calls it with an empty text each
// time the flag is met, so repeating a flag only sets the same member again.
OptionRow Flag(std::string name, OptionGroup group, std::string help,
               std::function<void(CliOptions&)> set) {
  return {std::move(name), "", group, std::move(help),
          [set = std::move(set)](CliOptions& options, const std::string&) -> Fault {
            set(options);
            return std::nullopt;
          }};
}

// A text kept as given; the last one given counts.
template <class Slot>
OptionRow Text(std::string name, std::string valueName, OptionGroup group, std::string help,
               Slot slot) {
  // Each call overwrites the slot, so "--mean-x 1 --mean-x 2" keeps "2". The text is stored
  // unchecked, even when empty, and an empty text still engages an optional slot.
  return {std::move(name), std::move(valueName), group, std::move(help),
          [slot](CliOptions& options, const std::string& value) -> Fault {
            slot(options) = value;
            return std::nullopt;
          }};
}

// One of the worksheet's eight entries, by its 1-based field number.
OptionRow Field(int field, std::string help) {
  // field is 1-based, so field - 1 indexes both kWorksheetFieldKeys and options.fields. The
  // option's name is the worksheet key passed through OptionNameOf.
  return Text(OptionNameOf(kWorksheetFieldKeys[field - 1]), "TEXT", OptionGroup::Analysis,
              std::move(help),
              [field](CliOptions& options) -> std::string& { return options.fields[field - 1]; });
}

// One value of a fixed list; --help shows the list as the value's name.
template <class T, class Slot>
OptionRow Choice(std::string name, OptionGroup group, std::string help,
                 std::vector<Named<T>> choices, Slot slot) {
  // The names are gathered once, when the row is built. --help shows them joined by "|", and a
  // refused value is answered with them joined by commas and "or".
  std::vector<std::string> names;
  for (const auto& choice : choices) names.push_back(choice.name);
  // name is copied before it is moved into the row, so the lambda can still name the option in its
  // message.
  const std::string option = name;
  return {std::move(name), Joined(names, "|"), group, std::move(help),
          [=](CliOptions& options, const std::string& value) -> Fault {
            // Linear search by exact text; the first match sets the slot. When nothing matches,
            // the slot keeps its earlier value and the message is returned.
            for (const auto& choice : choices) {
              if (choice.name != value) continue;
              slot(options) = choice.value;
              return std::nullopt;
            }
            return NotTaken(option, Alternatives(names), value);
          }};
}

// A whole number from least to most, digits only.
template <class Slot>
OptionRow WholeNumber(std::string name, std::string valueName, std::string help, int least,
                      int most, Slot slot) {
  // Copied before the move, as in Choice, so the message can name the option.
  const std::string option = name;
  return {std::move(name), std::move(valueName), OptionGroup::Analysis, std::move(help),
          [=](CliOptions& options, const std::string& value) -> Fault {
            // Bounding the length before std::stoi keeps an overlong digit string from overflowing
            // int. With most 256, maxDigits is 3: "099" is taken as 99, while "0999" is refused
            // for its length.
            const std::size_t maxDigits = std::to_string(most).size();
            const bool digits = !value.empty() && value.size() <= maxDigits &&
                                value.find_first_not_of("0123456789") == std::string::npos;
            // Text that is not all digits becomes least - 1, so the single range check below
            // refuses it along with out-of-range numbers; "", "-1" and "+3" all end here.
            const int number = digits ? std::stoi(value) : least - 1;
            if (number < least || number > most) {
              return NotTaken(
                  option,
                  "a whole number from " + std::to_string(least) + " to " + std::to_string(most),
                  value);
            }
            // For --jobs the slot is an optional, which this assignment engages, so
            // CombinationRules can tell that --jobs was given.
            slot(options) = number;
            return std::nullopt;
          }};
}

// Plain C strings, so the command list can be a constexpr array. An empty help, as for
// --delete-sample, makes --help print only the option and its value name.
struct CommandOption {
  const char* name;
  const char* valueName;
  SampleCommand command;
  const char* help;
};

// The library commands, one at a time.
constexpr std::array<CommandOption, 5> kCommands = {{
    {"--list-samples", "", SampleCommand::List,
     "list the library (--format csv: every field, as CSV)"},
    {"--save-sample", "NAME", SampleCommand::Save,
     "store the six statistics given as options under NAME, with\n"
     "--source TEXT, --label-x TEXT and --label-y TEXT if wanted"},
    {"--delete-sample", "NAME", SampleCommand::Delete, ""},
    {"--import-samples", "FILE", SampleCommand::Import,
     "add the samples of a JSON or CSV file, all or none"},
    {"--export-samples", "FILE", SampleCommand::Export,
     "write the library to FILE (CSV when it ends in .csv, else JSON)"},
}};

// The names come from kCommands in order, so a command added there is named in this message
// without touching the text.
std::string OneCommandAtATime() {
  std::vector<std::string> names;
  for (const auto& command : kCommands) names.emplace_back(command.name);
  return "use one of " + Joined(names, ", ") + " at a time";
}

// Every command writes to the same samples.command, which is how a second command is noticed while
// parsing, in the order of the arguments.
OptionRow Command(const CommandOption& command) {
  return {command.name, command.valueName, OptionGroup::Library, command.help,
          [command](CliOptions& options, const std::string& value) -> Fault {
            SampleOptions& samples = options.samples;
            // --list-samples twice still asks for one listing.
            const bool again =
                samples.command == command.command && command.command == SampleCommand::List;
            if (samples.command && !again) return OneCommandAtATime();
            samples.command = command.command;
            // The text is kept unchecked; --save-sample with an empty name is refused later by a
            // combination rule.
            samples.commandValue = value;
            return std::nullopt;
          }};
}

// A name that SQLite would take as a database kept nowhere (":memory:", or "" for a temporary
// one): whatever was saved there would be gone when the command ends.
OptionRow LibraryFile() {
  return {"--samples-db", "FILE", OptionGroup::Library, "the library file to use",
          [](CliOptions& options, const std::string& value) -> Fault {
            // An empty value reaches here because HandOver pairs "--samples-db=" with the empty
            // text after "=", not with the next argument.
            if (value.empty() || value == ":memory:")
              return NotTaken("--samples-db", "the name of a library file", value);
            options.samples.libraryPath = value;
            return std::nullopt;
          }};
}

// A text of the single-case analyses' own.
template <class Slot>
OptionRow SingleCaseText(CaseField field, std::string help, Slot slot) {
  // The slot sees only the single-case options. The name comes from the case field's key through
  // OptionNameOf, as Field does for the worksheet entries.
  return Text(OptionNameOf(InfoOf(field).key), "TEXT", OptionGroup::Analysis, std::move(help),
              [slot](CliOptions& options) -> std::string& { return slot(options.single); });
}

OptionRow AnalysisChoice() {
  // Changing valueName after Choice leaves the names captured by the store, so a refused value is
  // still answered with every analysis by name.
  OptionRow row =
      Choice<SingleCaseAnalysis>("--analysis", OptionGroup::Analysis,
                                 "the question asked of the case (default regression): score\n"
                                 "(one score against the controls), difference (two scores on the\n"
                                 "same scale), standardized-difference (two scores on different\n"
                                 "scales) or regression (Y against the score predicted from X)",
                                 Described(kSingleCaseAnalyses, AnalysisName),
                                 [](CliOptions& options) -> std::optional<SingleCaseAnalysis>& {
                                   return options.single.analysis;
                                 });
  // The four names are listed in the help; in full they would push it off the line.
  row.valueName = "NAME";
  return row;
}

// Row order is --help order. The formatter walks the options as added and starts a group each time
// the group changes, so the Analysis rows stay together ahead of the Library rows.
std::vector<OptionRow> BuildTable() {
  // --analysis comes first, so it heads the Analysis group in --help.
  std::vector<OptionRow> rows = {
      AnalysisChoice(),
      Field(kFieldMeanX, "mean of the predictor (X) in the control sample"),
      Field(kFieldSdX, "standard deviation of X"),
      Field(kFieldMeanY, "mean of the criterion (Y)"),
      Field(kFieldSdY, "standard deviation of Y"),
      Field(kFieldT, "t of a paired samples t-test comparing the X and Y means"),
      SingleCaseText(CaseField::R,
                     "correlation of X and Y in the control sample: for the two\n"
                     "differences, or for the regression in place of --t",
                     [](SingleCaseOptions& single) -> std::string& { return single.r; }),
      Field(kFieldN, "sample size"),
      Field(kFieldCaseX, "the case's score on X"),
      Field(kFieldCaseY, "the case's obtained score on Y"),
      SingleCaseText(CaseField::Mean, "with --analysis score: the mean of the control sample",
                     [](SingleCaseOptions& single) -> std::string& { return single.mean; }),
      SingleCaseText(CaseField::Sd, "with --analysis score: its standard deviation",
                     [](SingleCaseOptions& single) -> std::string& { return single.sd; }),
      SingleCaseText(CaseField::Case, "with --analysis score: the case's score",
                     [](SingleCaseOptions& single) -> std::string& { return single.score; }),
      Choice<Tail>("--tail", OptionGroup::Analysis,
                   "with --analysis score: the tail of the one-tailed p and of\n"
                   "the percentage, below the case's score or above it (default lower)",
                   Described(kTails, TailName),
                   [](CliOptions& options) -> std::optional<Tail>& { return options.single.tail; }),
      // The usage text has always set this help one column further right than its neighbours.
      Choice<LimitsChoice>("--limits", OptionGroup::Analysis,
                           " 95% limits to report (default two-sided)",
                           Described(kLimitsChoices, LimitsName),
                           [](CliOptions& options) -> LimitsChoice& { return options.limits; }),
      {"--notes", "TEXT", OptionGroup::Analysis, "a line of notes for the report (repeatable)",
       [](CliOptions& options, const std::string& value) -> Fault {
         // Appends rather than overwrites, so each --notes given becomes a line, in the order
         // given.
         options.notes.push_back(value);
         return std::nullopt;
       }},
      Text("--cases", "FILE", OptionGroup::Analysis,
           "CSV of cases with header case_x,case_y or id,case_x,case_y; rows may\n"
           "bring their own controls in columns mean_x,sd_x,mean_y,sd_y,t,n or\n"
           "sample (a library sample's name). With --analysis or --r: id and any\n"
           "of the analysis's values, each row's own, in columns named as the\n"
           "options are (mean, sd, n, case; mean_x, sd_x, mean_y, sd_y, r,\n"
           "case_x, case_y)",
           [](CliOptions& options) -> std::optional<std::string>& { return options.casesFile; }),
      Choice<OutputFormat>("--format", OptionGroup::Analysis,
                           "reports (default), one CSV row per case (with\n"
                           "--cases), one JSON object per case (JSON Lines with --cases), or\n"
                           "the summary sentence alone, one line per case",
                           {{"report", OutputFormat::Report},
                            {"csv", OutputFormat::Csv},
                            {"json", OutputFormat::Json},
                            {"summary", OutputFormat::Summary}},
                           [](CliOptions& options) -> OutputFormat& { return options.format; }),
      Flag("--summary", OptionGroup::Analysis, "print the summary sentence after each report",
           [](CliOptions& options) { options.summary = true; }),
      WholeNumber("--jobs", "N",
                  "with --cases: analyse on N threads (default: one per core); the\n"
                  "output is the same for every N",
                  1, kMaxJobs,
                  [](CliOptions& options) -> std::optional<int>& { return options.jobs; }),
      Flag("--exact", OptionGroup::Analysis,
           "exact probabilities: every printed digit correctly rounded",
           [](CliOptions& options) { options.mode = ProbabilityMode::Exact; }),
      Flag("--help", OptionGroup::Analysis, "show this text",
           [](CliOptions& options) { options.help = true; }),
      Flag("--version", OptionGroup::Analysis, "show the version",
           [](CliOptions& options) { options.version = true; }),
      Flag("--cite", OptionGroup::Analysis, "show how to cite Quenlock in a report or paper",
           [](CliOptions& options) { options.cite = true; }),
      Text("--sample", "NAME", OptionGroup::Library,
           "take the six statistics from the library's sample NAME (for the\n"
           "differences its r, held or recovered from its t)",
           [](CliOptions& options) -> std::optional<std::string>& {
             return options.samples.sampleName;
           }),
      Choice<SampleSide>("--variable", OptionGroup::Library,
                         "with --analysis score and --sample: the sample's variable the\n"
                         "score is compared with (default y)",
                         {{"x", SampleSide::X}, {"y", SampleSide::Y}},
                         [](CliOptions& options) -> std::optional<SampleSide>& {
                           return options.single.variable;
                         }),
      Flag("--rounding", OptionGroup::Library,
           "also show how far the rounding of the six statistics moves r and\n"
           "the case's results",
           [](CliOptions& options) { options.samples.rounding = true; }),
  };
  for (const auto& command : kCommands) {
    rows.push_back(Command(command));
    // --on-clash is inserted right after --import-samples, so --help lists it directly under that
    // command.
    if (command.command == SampleCommand::Import) {
      rows.push_back(
          Choice<ClashPolicy>("--on-clash", OptionGroup::Library,
                              "what import does with a name already in the library\n(default skip)",
                              {{"skip", ClashPolicy::Skip},
                               {"replace", ClashPolicy::Replace},
                               {"rename", ClashPolicy::Rename}},
                              [](CliOptions& options) -> std::optional<ClashPolicy>& {
                                return options.samples.onClash;
                              }));
    }
  }
  // Still in the Library group, after the commands, so it closes that group in --help.
  rows.push_back(LibraryFile());
  // The Unlisted group maps to CLI11's empty group, which the formatter skips. These options are
  // parsed and stored but never shown in --help.
  rows.push_back(Text(
      "--source", "TEXT", OptionGroup::Unlisted, "",
      [](CliOptions& options) -> std::optional<std::string>& { return options.samples.source; }));
  rows.push_back(Text(
      "--label-x", "TEXT", OptionGroup::Unlisted, "",
      [](CliOptions& options) -> std::optional<std::string>& { return options.samples.labelX; }));
  rows.push_back(Text(
      "--label-y", "TEXT", OptionGroup::Unlisted, "",
      [](CliOptions& options) -> std::optional<std::string>& { return options.samples.labelY; }));
  return rows;
}

// With 1-based field numbers, begin() + kFieldN ends just past field kFieldN. The check therefore
// includes N and leaves out the fields after it, matching the six statistics named in the rule's
// message.
bool AnyStatisticGiven(const CliOptions& options) {
  return std::any_of(options.fields.begin(), options.fields.begin() + kFieldN,
                     [](const std::string& text) { return !text.empty(); });
}

// True only while the command given is --list-samples; with no command the optional compares
// unequal.
bool Listing(const CliOptions& options) { return options.samples.command == SampleCommand::List; }

// Whitespace counts as given; only the empty text does not.
bool Given(const std::string& text) { return !text.empty(); }

// An unset --analysis compares unequal to every choice, so here it matches none of them, not even
// the regression.
bool AnalysisIs(const CliOptions& options, SingleCaseAnalysis analysis) {
  return options.single.analysis == analysis;
}

// The two differences share the rule that refuses --t.
bool ADifference(const CliOptions& options) {
  return AnalysisIs(options, SingleCaseAnalysis::Difference) ||
         AnalysisIs(options, SingleCaseAnalysis::StandardizedDifference);
}

// Every worksheet field except N, which the score analysis shares. N is excluded by address, so
// the check does not depend on its position.
bool AnyOptionOfXOrY(const CliOptions& options) {
  return std::any_of(options.fields.begin(), options.fields.end(), [&](const std::string& text) {
    return &text != &options.fields[kFieldN - 1] && Given(text);
  });
}

// The three options that only --analysis score takes; --n is shared, so it is not among them.
bool AnyOptionOfOneScore(const CliOptions& options) {
  return Given(options.single.mean) || Given(options.single.sd) || Given(options.single.score);
}

// ParseArguments reports the first broken rule in this order. So "--sample S --mean 5" without
// --analysis gets the "--mean, --sd and --case" message, while with --analysis score it gets the
// later "--sample ... --mean" message.
std::vector<CombinationRule> BuildRules() {
  return {
      {[](const CliOptions& o) {
         // --list-samples with --format csv lists every field as CSV, so csv is allowed there
         // without --cases.
         return o.format == OutputFormat::Csv && !o.casesFile && !Listing(o);
       },
       "--format csv needs --cases or --list-samples"},
      {[](const CliOptions& o) { return o.jobs && !o.casesFile; }, "--jobs needs --cases"},
      {[](const CliOptions& o) { return o.samples.sampleName && AnyStatisticGiven(o); },
       "--sample takes the six statistics from the library; leave out --mean-x, --sd-x, "
       "--mean-y, --sd-y, --t and --n"},
      {[](const CliOptions& o) { return Given(o.fields[kFieldT - 1]) && Given(o.single.r); },
       "give --t or --r, not both"},
      {[](const CliOptions& o) {
         // With --analysis score, any worksheet entry but N is refused, and so is --r.
         return AnalysisIs(o, SingleCaseAnalysis::Score) &&
                (AnyOptionOfXOrY(o) || Given(o.single.r));
       },
       "--analysis score takes --mean, --sd, --n and --case"},
      {[](const CliOptions& o) {
         // Without --analysis, AnalysisIs fails for Score too, so --mean, --sd or --case alone is
         // refused.
         return !AnalysisIs(o, SingleCaseAnalysis::Score) && AnyOptionOfOneScore(o);
       },
       "--mean, --sd and --case go with --analysis score"},
      {[](const CliOptions& o) { return ADifference(o) && Given(o.fields[kFieldT - 1]); },
       "--t goes with the regression; the differences take --r"},
      {[](const CliOptions& o) {
         // Any --tail, even the default lower one, is refused outside the score analysis.
         return o.single.tail && !AnalysisIs(o, SingleCaseAnalysis::Score);
       },
       "--tail goes with --analysis score"},
      {[](const CliOptions& o) {
         return o.samples.sampleName &&
                (Given(o.single.mean) || Given(o.single.sd) || Given(o.single.r));
       },
       "--sample takes the statistics from the library; leave out --mean, --sd and --r"},
      {[](const CliOptions& o) {
         // --variable needs both: it is refused if either --analysis score or --sample is absent.
         return o.single.variable &&
                (!AnalysisIs(o, SingleCaseAnalysis::Score) || !o.samples.sampleName);
       },
       "--variable goes with --analysis score and --sample"},
      {[](const CliOptions& o) { return SingleCaseAnalysisOf(o) && o.samples.rounding; },
       kRoundingNeedsT},
      {[](const CliOptions& o) {
         const auto& s = o.samples;
         // With no command at all the optional differs from Save, so --source given alone is
         // refused as well.
         return s.command != SampleCommand::Save && (s.source || s.labelX || s.labelY);
       },
       "--source, --label-x and --label-y go with --save-sample"},
      {[](const CliOptions& o) {
         return o.samples.onClash && o.samples.command != SampleCommand::Import;
       },
       "--on-clash goes with --import-samples"},
      {[](const CliOptions& o) {
         const auto& s = o.samples;
         // An engaged command means some library command was given, whichever one it is.
         return s.command && (s.sampleName || o.casesFile || s.rounding);
       },
       "a library command runs on its own, without --sample, --cases or --rounding"},
      {[](const CliOptions& o) {
         // "--save-sample=" stores an empty name, which is caught here rather than when the option
         // was met.
         return o.samples.command == SampleCommand::Save && o.samples.commandValue.empty();
       },
       "--save-sample needs a name"},
      {[](const CliOptions& o) {
         // --rounding is refused with --format csv, json or summary as well as with --summary and
         // --cases.
         return o.samples.rounding &&
                (o.casesFile || o.format != OutputFormat::Report || o.summary);
       },
       "--rounding goes with the report of one case"},
      {[](const CliOptions& o) {
         // --summary is allowed with the report and with --format summary.
         return o.summary && (o.format == OutputFormat::Csv || o.format == OutputFormat::Json);
       },
       "--summary goes with the report, not with --format csv or json"},
  };
}

}  // namespace

// Built on the first call and kept for the rest of the run; C++ makes that first construction
// happen once, even when several threads call.
const std::vector<OptionRow>& OptionTable() {
  static const std::vector<OptionRow> table = BuildTable();
  return table;
}

// Exact, case-sensitive match on the whole name, so callers cut off any "=value" first. A linear
// scan that returns nullptr when no row has the name.
const OptionRow* FindOption(std::string_view name) {
  const auto& table = OptionTable();
  const auto found = std::find_if(table.begin(), table.end(),
                                  [name](const OptionRow& row) { return row.name == name; });
  return found == table.end() ? nullptr : &*found;
}

const std::vector<CombinationRule>& CombinationRules() {
  // Built once, like the option table, so every parse checks the same rules in the same order.
  static const std::vector<CombinationRule> rules = BuildRules();
  return rules;
}

const UsageFrame& UsageFrameText() {
  // The formatter prints the description after the usage line, the library heading above the
  // Library group, and the footer after all the options.
  static const UsageFrame frame{
      "quenlock-cli",
      "Compares a case with a control sample known from its summary statistics. By default it\n"
      "builds a regression equation of Y on X and applies it to the case's scores; --analysis\n"
      "asks the other questions.",
      "Control samples kept in a library (by default samples.sqlite in the application's\n"
      "data folder; QUENLOCK_SAMPLES_DB or --samples-db FILE choose another):",
      "Numbers are plain decimals: digits with at most one point and an optional leading\n"
      "minus, such as 98.5 or -0.25; no exponent (1e3), no plus sign, no comma.\n"
      "\n"
      "Exit status: 0 success, 1 rejected input, 2 usage error.",
  };
  return frame;
}
