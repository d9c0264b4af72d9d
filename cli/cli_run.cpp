#include "cli/cli_run.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "analysis/number_format.h"
#include "analysis/report.h"
#include "cli/case_file.h"
#include "cli/cli_options.h"
#include "cli/printable_text.h"
#include "cli/rounding_output.h"
#include "cli/sample_commands.h"
#include "cli/summary_output.h"
#include "cli/terminal_text.h"
#include "outputs/case_json.h"

namespace {

constexpr int kControlFieldCount = 6;
constexpr std::string_view kCsvHeader =
    "id,case_x,case_y,r,intercept,slope,se_est,predicted,discrepancy,t,df,p_one_tailed,"
    "p_two_tailed,zop,zop_lower,zop_upper,pct,pct_lower,pct_upper";

// The entry as given, without the blanks around it that the reader skips.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Each warning goes to the terminal as it arises and is kept for the case's JSON object.
RunContext WarningsTo(std::ostream& err, std::vector<std::string>& kept) {
  return {[&err, &kept](const std::string& message) {
    err << "Warning: " << message << '\n';
    kept.push_back(message);
  }};
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const auto& line : lines) out << line << '\n';
}

std::string Optional(const std::optional<long double>& value) {
  return value ? FormatRoundTrip(*value) : std::string();
}

void WriteCsvRow(std::ostream& out, const CaseRow& row, const CaseResults& res,
                 LimitsChoice limits) {
  const bool lower = limits != LimitsChoice::OneSidedUpper;
  const bool upper = limits != LimitsChoice::OneSidedLower;
  const std::vector<std::string> cells = {
      CsvField(row.id),
      // The entries as given: the number read from "110.034" may be a last place away from the
      // double nearest 110.034, and would print as 110.03400000000001.
      CsvField(Trimmed(row.caseX)),
      CsvField(Trimmed(row.caseY)),
      FormatRoundTrip(res.r),
      FormatRoundTrip(res.intercept),
      FormatRoundTrip(res.slope),
      FormatRoundTrip(res.seEst),
      FormatRoundTrip(res.predicted),
      FormatRoundTrip(res.discrepancy),
      FormatRoundTrip(res.tDiscrepancy),
      std::to_string(res.df),
      FormatRoundTrip(res.pOneTailed),
      FormatRoundTrip(res.pTwoTailed),
      FormatRoundTrip(res.zop),
      lower ? FormatRoundTrip(res.zLower) : std::string(),
      upper ? FormatRoundTrip(res.zUpper) : std::string(),
      FormatRoundTrip(res.pct),
      Optional(res.pctLower),
      Optional(res.pctUpper),
  };
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) (line += i ? "," : "") += cells[i];
  // Whole rows only: an interrupted run leaves the rows written so far, none cut short.
  out << line << '\n' << std::flush;
}

// The entries and results of one accepted case, or the message that rejected it.
struct CaseOutcome {
  CaseInputs inputs;
  bool read = false;  // the field checks passed, so inputs holds the entries
  std::optional<CaseResults> results;
  std::string message;
  std::vector<std::string> warnings;
};

CaseOutcome Analyse(const std::array<std::string, NumFields>& texts, LimitsChoice limits,
                    std::ostream& err) {
  CaseOutcome outcome;
  const CheckedFields checked = CheckFields(texts, DefaultFieldLabels());
  if (const auto* rejection = std::get_if<FieldRejection>(&checked)) {
    outcome.message = rejection->message;
    return outcome;
  }
  outcome.inputs = std::get<CaseInputs>(checked);
  outcome.read = true;
  try {
    const AnalysisOutcome analysed =
        AnalyseCase(outcome.inputs, limits, WarningsTo(err, outcome.warnings));
    if (const auto* rejection = std::get_if<FieldRejection>(&analysed)) {
      outcome.message = rejection->message;
    } else {
      outcome.results = std::get<CaseResults>(analysed);
    }
  } catch (const std::exception& error) {
    outcome.message = std::string(error.what()) + ".";
  }
  return outcome;
}

ReportRequest RequestFor(const CliOptions& options, const CaseOutcome& outcome,
                         bool viewerHoldsText) {
  ReportRequest request;
  request.inputs = outcome.inputs;
  request.results = *outcome.results;
  request.limits = options.limits;
  request.notes = options.notes;
  request.viewerHoldsText = viewerHoldsText;
  request.sample = options.samples.identity;
  return request;
}

void WriteJson(std::ostream& out, const CliOptions& options,
               const std::optional<std::array<std::string, NumFields>>& texts,
               const CaseOutcome& outcome, const CaseRow& row = {}) {
  if (options.format != OutputFormat::Json) return;
  CaseRecord record{row.id,          row.lineNumber,   texts,    std::nullopt, options.limits,
                    outcome.results, outcome.warnings, row.fault};
  if (outcome.read) record.read = outcome.inputs;
  if (!outcome.message.empty()) record.error = ForTerminal(outcome.message);
  out << CaseJsonLine(record) << '\n';
}

int RunSingleCase(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const CaseOutcome outcome = Analyse(options.fields, options.limits, err);
  WriteJson(out, options, options.fields, outcome);
  if (!outcome.results) {
    err << ForTerminal(outcome.message) << '\n';
    return kExitRejected;
  }
  if (options.format == OutputFormat::Report)
    WriteLines(out, ComposeReport(RequestFor(options, outcome, false)).lines);
  WriteSummary(out, options, std::string(), outcome.inputs, *outcome.results);
  return kExitSuccess;
}

// Fields 1-6 are shared by every case, so a fault in them is reported once, not once a row.
std::optional<std::string> ControlSampleFault(const CliOptions& options) {
  const CheckedFields checked =
      CheckFields(options.fields, DefaultFieldLabels(), kControlFieldCount);
  if (const auto* rejection = std::get_if<FieldRejection>(&checked)) return rejection->message;
  if (auto rejection = CheckControlSample(std::get<CaseInputs>(checked))) {
    return rejection->message;
  }
  return std::nullopt;
}

// Why a case file cannot be read, or nothing when it opened. A folder opens as a stream that
// reads nothing, so it is caught first.
std::optional<std::string> UnreadableBecause(const std::string& path, std::ifstream& stream) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "it is a folder";
  stream.open(path, std::ios::binary);
  if (stream) return std::nullopt;
  if (errno == ENOENT) return "there is no such file";
  if (errno == EACCES) return "permission denied";
  return std::generic_category().message(errno);
}

int RunCases(const CliOptions& options, std::ostream& out, std::ostream& err) {
  std::ifstream stream;
  if (const auto reason = UnreadableBecause(*options.casesFile, stream)) {
    err << "quenlock-cli: cannot read '" << PrintableText(*options.casesFile) << "': " << *reason
        << '\n';
    return kExitUsage;
  }
  if (auto fault = ControlSampleFault(options)) {
    err << ForTerminal(*fault) << '\n';
    return kExitRejected;
  }
  const auto read = ReadCaseFile(stream);
  if (const auto* error = std::get_if<CaseFileError>(&read)) {
    err << PrintableText(*options.casesFile) << ": " << error->message << '\n';
    return kExitRejected;
  }
  if (options.format == OutputFormat::Csv) out << kCsvHeader << '\n' << std::flush;
  bool anyFailed = false;
  bool viewerHoldsText = false;
  for (const CaseRow& row : std::get<CaseFile>(read).rows) {
    const std::string where = PrintableText(*options.casesFile) + " line " + std::to_string(row.lineNumber) + ": ";
    if (!row.fault.empty()) {
      WriteJson(out, options, std::nullopt, {}, row);
      err << where << row.fault << '\n';
      anyFailed = true;
      continue;
    }
    auto texts = options.fields;
    texts[kFieldCaseX - 1] = row.caseX;
    texts[kFieldCaseY - 1] = row.caseY;
    const CaseOutcome outcome = Analyse(texts, options.limits, err);
    WriteJson(out, options, texts, outcome, row);
    if (!outcome.results) {
      err << where << ForTerminal(outcome.message) << '\n';
      anyFailed = true;
    } else if (options.format == OutputFormat::Json) {
      continue;
    } else if (options.format == OutputFormat::Csv) {
      WriteCsvRow(out, row, *outcome.results, options.limits);
    } else {
      if (options.format == OutputFormat::Report)
        WriteLines(out, ComposeReport(RequestFor(options, outcome, viewerHoldsText)).lines);
      WriteSummary(out, options, row.id, outcome.inputs, *outcome.results);
      viewerHoldsText = true;
    }
  }
  return anyFailed ? kExitRejected : kExitSuccess;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Nothing to analyse: what the program takes is the useful answer, not a missing field.
  if (args.empty()) {
    err << UsageText();
    return kExitUsage;
  }
  const auto parsed = ParseArguments(args);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    err << "quenlock-cli: " << PrintableText(usage->message) << "\n" << UsageText();
    return kExitUsage;
  }
  const auto& options = std::get<CliOptions>(parsed);
  if (options.help) {
    out << UsageText();
    return kExitSuccess;
  }
  if (options.version) {
    out << "quenlock-cli " << QUENLOCK_VERSION << '\n';
    return kExitSuccess;
  }
  if (options.samples.command) return RunSampleCommand(options, out, err);
  CliOptions resolved = options;
  if (!UseLibrarySample(resolved, err)) return kExitRejected;
  if (resolved.casesFile) return RunCases(resolved, out, err);
  if (resolved.samples.rounding && !HasCaseScores(resolved))
    return WriteRounding(resolved, out, err);
  const int status = RunSingleCase(resolved, out, err);
  if (status != kExitSuccess || !resolved.samples.rounding) return status;
  return WriteRounding(resolved, out, err);
}
