#pragma once
// The command line's options: the eight worksheet entries as texts, the kind of limits, notes,
// and an optional file of cases to which one equation is applied in turn. Which options exist
// and what they take is the table of option_table.*.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/program_identity.h"
#include "cli/sample_options.h"
#include "descriptions/analyses.h"
#include "other_analyses/single_case_results.h"
#include "samples/sample_fields.h"

// Json prints one JSON object a case; Summary the summary sentence alone, one line a case.
enum class OutputFormat { Report, Csv, Json, Summary };

// The other questions asked of a single case. The shared options (--mean-x and the rest, --n)
// stay in CliOptions::fields; these are the ones only they take.
struct SingleCaseOptions {
  std::optional<SingleCaseAnalysis> analysis;  // --analysis; none asks the regression's question
  std::string mean;                            // --mean
  std::string sd;                              // --sd
  std::string score;                           // --case
  std::string r;                               // --r
  std::optional<Tail> tail;                    // --tail
  std::optional<SampleSide> variable;          // --variable: which of --sample's one score takes
  bool rPerRow = false;  // the file of cases has an r column, which counts as --r on every row
};

struct CliOptions {
  std::array<std::string, NumFields> fields;  // a missing option stays empty, as an empty field
  LimitsChoice limits = LimitsChoice::TwoSided;
  std::vector<std::string> notes;
  std::optional<std::string> casesFile;
  OutputFormat format = OutputFormat::Report;
  std::optional<int> jobs;  // threads for --cases; none: one per core
  bool summary = false;     // the summary sentence after each report
  ProbabilityMode mode = ProbabilityMode::Default;
  bool help = false;
  bool version = false;
  bool cite = false;
  SampleOptions samples;  // the library of control samples and --rounding
  SingleCaseOptions single;
};

// The single-case analysis the options ask for; nothing for the regression on a paired t, the
// program's first analysis. --r asks for the regression with r given even without --analysis.
std::optional<SingleCaseAnalysis> SingleCaseAnalysisOf(const CliOptions& options);

// The most threads --jobs accepts: far beyond any machine's cores, short of what would only
// exhaust the system.
inline constexpr int kMaxJobs = 256;

struct UsageError {
  std::string message;
};

// args excludes the program name. Options take their value as the next argument or after "=",
// so a value may begin with a minus sign. The first fault in the order of the arguments is the
// one told; then the first combination that makes no sense.
std::variant<CliOptions, UsageError> ParseArguments(const std::vector<std::string>& args);

// What --help prints, made from the table of options.
std::string UsageText();
