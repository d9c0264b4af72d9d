#include "cli/cli_run.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "cases/batch_threads.h"
#include "cases/case_file_import.h"
#include "cli/case_batch.h"
#include "cli/cli_options.h"
#include "cli/option_table.h"
#include "cli/refusal_text.h"
#include "cli/rounding_output.h"
#include "cli/sample_commands.h"
#include "cli/single_case_cli.h"
#include "cli/terminal_text.h"
#include "descriptions/citation.h"
#include "text_io/file_reading.h"

namespace {

constexpr int kControlFieldCount = 6;

// One line, not the whole usage: the fault is a slip in one option or in two that do not go
// together, and the message names them.
std::string UsageErrorLine(const std::string& message) {
  return "quenlock-cli: " + PrintableText(message) + "\n";
}

BatchSettings SettingsFor(const CliOptions& options) {
  BatchSettings settings;
  settings.analysis.limits = options.limits;
  settings.analysis.mode = options.mode;
  settings.analysis.notes = options.notes;
  settings.analysis.sample = options.samples.identity;
  settings.threads = options.jobs.value_or(DefaultThreadCount());
  settings.fileName = options.casesFile.value_or("");
  return settings;
}

int RunSingleCase(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const CaseJob job{0, "", options.fields, ""};
  const auto writer = WriterFor(options);
  const AnalysedCase analysed =
      AnalyseJob(job, SettingsFor(options).analysis, writer->WantsReport());
  return WriteAnalysedCase(job, analysed, "", *writer, out, err) ? kExitSuccess : kExitRejected;
}

bool AnyControlGiven(const CliOptions& options) {
  return std::any_of(options.fields.begin(), options.fields.begin() + kControlFieldCount,
                     [](const std::string& text) { return !text.empty(); });
}

int RunCases(const CliOptions& options, std::ostream& out, std::ostream& err) {
  std::ifstream stream;
  if (const auto reason = OpenForReading(*options.casesFile, stream)) {
    err << "quenlock-cli: cannot read '" << PrintableText(*options.casesFile) << "': " << *reason
        << '\n';
    return kExitUsage;
  }
  CaseFileReader reader(stream);
  const auto headerError = reader.ReadHeader();
  // Rows with controls of their own need none from the command line; given ones are still
  // checked once here.
  if (headerError || !reader.HasRowControls() || AnyControlGiven(options)) {
    if (const auto rejection = ControlSampleRejection(options.fields)) {
      err << ForTerminal(RefusalMessage(rejection->message, EntryOf(options.fields, *rejection)))
          << '\n';
      return kExitRejected;
    }
  }
  if (headerError) {
    err << PrintableText(*options.casesFile) << ": " << headerError->message << '\n';
    return kExitRejected;
  }
  SampleLookup lookup;
  if (reader.HasSampleColumn()) {
    auto opened = OpenSampleLookup(options.samples, err);
    if (!opened) return kExitRejected;
    lookup = std::move(*opened);
  }
  CsvCaseSource source(reader, options.fields, std::move(lookup));
  const auto writer = WriterFor(options, BatchColumns{reader.HasId(), reader.HasRowControls()});
  return RunCaseBatch(source, *writer, SettingsFor(options), out, err) ? kExitSuccess
                                                                       : kExitRejected;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Nothing to analyse: what the program takes is the useful answer, not a missing field.
  if (args.empty()) {
    err << UsageText();
    return kExitUsage;
  }
  const auto parsed = ParseArguments(args);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    err << UsageErrorLine(usage->message);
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
  if (options.cite) {
    out << CitationText();
    return kExitSuccess;
  }
  if (options.samples.command) return RunSampleCommand(options, out, err);
  CliOptions resolved = options;
  if (!UseLibrarySample(resolved, err)) return kExitRejected;
  resolved.single.rPerRow = CasesFileGivesR(resolved);
  if (SingleCaseAnalysisOf(resolved)) {
    if (resolved.samples.rounding) {  // the sample holds r in place of its paired t
      err << UsageErrorLine(kRoundingNeedsT);
      return kExitUsage;
    }
    return RunSingleCaseAnalysis(resolved, out, err);
  }
  if (resolved.casesFile) return RunCases(resolved, out, err);
  if (resolved.samples.rounding && !HasCaseScores(resolved))
    return WriteRounding(resolved, out, err);
  const int status = RunSingleCase(resolved, out, err);
  if (status != kExitSuccess || !resolved.samples.rounding) return status;
  return WriteRounding(resolved, out, err);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const int status = RunCommand(args, out, err);
  // A full disk or a closed pipe fails a write without a word: the output is then cut short, and
  // that is an error whatever the command itself found.
  if (out.flush()) return status;
  err << "quenlock-cli: " << kOutputFailure << '\n';
  return status == kExitSuccess ? kExitRejected : status;
}
