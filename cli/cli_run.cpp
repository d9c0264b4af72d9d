#include "cli/cli_run.h"

#include <fstream>
#include <memory>
#include <thread>

#include "cli/case_batch.h"
#include "cli/cli_options.h"
#include "cli/rounding_output.h"
#include "cli/sample_commands.h"
#include "cli/terminal_text.h"

namespace {

constexpr int kControlFieldCount = 6;

BatchSettings SettingsFor(const CliOptions& options) {
  BatchSettings settings;
  settings.limits = options.limits;
  settings.notes = options.notes;
  settings.sample = options.samples.identity;
  settings.threads = options.jobs.value_or(
      std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
  settings.fileName = options.casesFile.value_or("");
  return settings;
}

int RunSingleCase(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const CaseJob job{0, "", options.fields, ""};
  const auto writer = WriterFor(options);
  const AnalysedCase analysed = AnalyseJob(job, SettingsFor(options), writer->WantsReport());
  return WriteAnalysedCase(job, analysed, "", *writer, out, err) ? kExitSuccess : kExitRejected;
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

int RunCases(const CliOptions& options, std::ostream& out, std::ostream& err) {
  std::ifstream stream(*options.casesFile, std::ios::binary);
  if (!stream) {
    err << "quenlock-cli: cannot read '" << *options.casesFile << "'\n";
    return kExitUsage;
  }
  if (auto fault = ControlSampleFault(options)) {
    err << ForTerminal(*fault) << '\n';
    return kExitRejected;
  }
  CaseFileReader reader(stream);
  if (const auto error = reader.ReadHeader()) {
    err << *options.casesFile << ": " << error->message << '\n';
    return kExitRejected;
  }
  CsvCaseSource source(reader, options.fields);
  const auto writer = WriterFor(options);
  return RunCaseBatch(source, *writer, SettingsFor(options), out, err) ? kExitSuccess
                                                                       : kExitRejected;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseArguments(args);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    err << "quenlock-cli: " << usage->message << "\n" << UsageText();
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
