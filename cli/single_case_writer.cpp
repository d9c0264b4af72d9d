/*
 * Turns each analysed single case into output in one of three forms, chosen by SingleCaseWriterFor
 * from the format option: report and summary text, one JSON line per case, or CSV rows under a
 * header. The JSON and CSV writers build a SingleCaseRecord with RecordOf from the settings, the
 * job and the analysis, and pass it to that format's line builder. ReportWriter keeps the only
 * state carried between cases, whether a report has already been written, so separators fall
 * between reports and never before the first.
 */
#include "cli/single_case_writer.h"

#include "analysis/report.h"
#include "cases/case_source.h"
#include "cli/refusal_text.h"
#include "cli/summary_output.h"
#include "cli/terminal_text.h"
#include "other_analyses/single_case_csv.h"
#include "other_analyses/single_case_json.h"
#include "other_analyses/single_case_summary.h"

namespace {

SingleCaseRecord RecordOf(const SingleCaseSettings& settings, const SingleCaseJob& job,
                          const AnalysedSingleCase& analysed) {
  SingleCaseRecord record;
  record.id = job.id;
  record.line = job.lineNumber;
  record.analysis = settings.analysis;
  record.limits = settings.limits;
  record.tail = settings.tail;
  // The typed texts are copied only when the job has no fault, so a row that could not be read
  // carries no entries; the error is passed through ForTerminal.
  if (job.fault.empty()) record.typed = job.texts;
  record.read = analysed.outcome.inputs;
  record.results = analysed.outcome.results;
  record.warnings = analysed.warnings;
  record.error = ForTerminal(analysed.error);
  return record;
}

// The reports one after another, each after the first opened by the separator line, those of a
// file each headed by the case's id or line; the summary sentence after each when asked for; or,
// in the summary format, the sentences alone, with a line for each rejected row of a file too.
class ReportWriter : public SingleCaseWriter {
 public:
  explicit ReportWriter(const CliOptions& options)
      : options_(options), settings_(SingleCaseSettingsOf(options)) {}
  bool WantsReport() const override { return options_.format == OutputFormat::Report; }

  void Write(std::ostream& out, const SingleCaseJob& job,
             const AnalysedSingleCase& analysed) override {
    const SingleCaseOutcome& outcome = analysed.outcome;
    // A case without results writes nothing, except in one-line-per-row output with an error.
    // There it writes a refusal line named by id or line, keeping the lines matched to the rows.
    if (!outcome.results) {
      if (OneLinePerRow(options_, job.lineNumber > 0) && !analysed.error.empty())
        WriteRefusal(out, RowName(job.id, job.lineNumber), ErrorText(job, analysed));
      return;
    }
    if (WantsReport()) {
      // Reports are composed apart, on any thread; only here is it known which one comes first.
      if (!first_) out << kReportSeparator << '\n';
      // Cleared only once a report is written, so rejected cases ahead of the first report add no
      // separator.
      first_ = false;
      // A line number above zero marks a case read from a file.
      if (job.lineNumber > 0) out << CaseHeading(job.id, LinePlace(job.lineNumber)) << '\n';
      for (const auto& line : outcome.report) out << PrintableText(line) << '\n';
    }
    if (!WantsSummary(options_)) return;
    // inputs is dereferenced along with results, so a case reaching here must have both.
    const SummarizedCase summarized{settings_.analysis, *outcome.inputs,
                                    *outcome.results,   settings_.limits,
                                    settings_.tail,     LabelsOf(settings_.sample)};
    // Only file rows get a row name before the sentence.
    WriteSentence(out, options_, job.lineNumber > 0 ? RowName(job.id, job.lineNumber) : "",
                  SummarizeSingleCase(summarized).plain);
  }

  std::string ErrorText(const SingleCaseJob& job,
                        const AnalysedSingleCase& analysed) const override {
    // Outside one-line-per-row output, the base class's full refusal message is used; inside it,
    // the refusal is a single line.
    if (!OneLinePerRow(options_, job.lineNumber > 0))
      return SingleCaseWriter::ErrorText(job, analysed);
    return RefusalLine(analysed.error, EntryOf(job, analysed));
  }

 private:
  const CliOptions& options_;
  SingleCaseSettings settings_;
  bool first_ = true;
};

class JsonWriter : public SingleCaseWriter {
 public:
  explicit JsonWriter(SingleCaseSettings settings) : settings_(std::move(settings)) {}
  void Write(std::ostream& out, const SingleCaseJob& job,
             const AnalysedSingleCase& analysed) override {
    // Every case writes one line, rejected ones included, since the record carries the error.
    out << SingleCaseJsonLine(RecordOf(settings_, job, analysed)) << '\n';
  }

 private:
  SingleCaseSettings settings_;
};

class CsvWriter : public SingleCaseWriter {
 public:
  CsvWriter(SingleCaseSettings settings, bool withIds)
      : settings_(std::move(settings)), withIds_(withIds) {}
  void Begin(std::ostream& out) override {
    // Flushed so that the header appears before any row arrives, even when the first case is slow.
    out << SingleCaseCsvHeader(settings_.analysis, withIds_) << '\n' << std::flush;
  }
  // Whole rows only: an interrupted run leaves the rows written so far, none cut short.
  void Write(std::ostream& out, const SingleCaseJob& job,
             const AnalysedSingleCase& analysed) override {
    out << SingleCaseCsvRow(RecordOf(settings_, job, analysed), withIds_) << '\n' << std::flush;
  }

 private:
  SingleCaseSettings settings_;
  bool withIds_;
};

}  // namespace

std::string SingleCaseWriter::ErrorText(const SingleCaseJob& job,
                                        const AnalysedSingleCase& analysed) const {
  // Refuses with the error text, attaching the entry the job and analysis point to.
  return RefusalMessage(analysed.error, EntryOf(job, analysed));
}

SingleCaseSettings SingleCaseSettingsOf(const CliOptions& options) {
  SingleCaseSettings settings;
  // The analysis defaults to the regression and the tail to the lower one; the sample identity is
  // whatever UseLibrarySample recorded.
  settings.analysis = SingleCaseAnalysisOf(options).value_or(SingleCaseAnalysis::Regression);
  settings.limits = options.limits;
  settings.tail = options.single.tail.value_or(Tail::Lower);
  settings.notes = options.notes;
  settings.sample = options.samples.identity;
  return settings;
}

std::unique_ptr<SingleCaseWriter> SingleCaseWriterFor(const CliOptions& options, bool withIds) {
  switch (options.format) {
    case OutputFormat::Csv:
      return std::make_unique<CsvWriter>(SingleCaseSettingsOf(options), withIds);
    case OutputFormat::Json:
      return std::make_unique<JsonWriter>(SingleCaseSettingsOf(options));
    // Report and Summary both fall through to ReportWriter, which tells them apart by the format
    // it reads from the options.
    case OutputFormat::Report:
    case OutputFormat::Summary:
      break;
  }
  return std::make_unique<ReportWriter>(options);
}
