#include "cli/row_writer.h"

#include "analysis/report.h"
#include "cases/csv_rows.h"
#include "cli/refusal_text.h"
#include "cli/summary_output.h"
#include "cli/terminal_text.h"
#include "outputs/case_json.h"
#include "text_io/printable_text.h"

std::string RowWriter::ErrorText(const CaseJob& job, const AnalysedCase& analysed) const {
  return RefusalMessage(analysed.error, EntryOf(job, analysed));
}

std::string ReportRowWriter::ErrorText(const CaseJob& job, const AnalysedCase& analysed) const {
  if (!OneLinePerRow(options_, batch_)) return RowWriter::ErrorText(job, analysed);
  return RefusalLine(analysed.error, EntryOf(job, analysed));
}

void ReportRowWriter::Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) {
  if (!analysed.outcome.results) {
    if (OneLinePerRow(options_, batch_) && !analysed.error.empty())
      WriteRefusal(out, RowName(job.id, job.lineNumber), ErrorText(job, analysed));
    return;
  }
  if (WantsReport()) {
    // Reports are composed apart, on any thread; only here is it known which one comes first.
    if (!first_) out << kReportSeparator << '\n';
    first_ = false;
    if (batch_) out << CaseHeading(job.id, LinePlace(job.lineNumber)) << '\n';
    for (const auto& line : analysed.outcome.report.lines) out << PrintableText(line) << '\n';
  }
  WriteSummary(out, options_, batch_ ? RowName(job.id, job.lineNumber) : "",
               *analysed.outcome.inputs, *analysed.outcome.results);
}

void JsonRowWriter::Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) {
  CaseRecord record;
  record.id = job.id;
  record.line = job.lineNumber;
  if (job.fault.empty()) record.typed = job.texts;
  record.read = analysed.outcome.inputs;
  record.limits = limits_;
  record.mode = mode_;
  record.results = analysed.outcome.results;
  record.warnings = analysed.warnings;
  record.error = ForTerminal(analysed.error);
  out << CaseJsonLine(record) << '\n';
}

void CsvRowWriter::Begin(std::ostream& out) { out << CsvHeader(layout_) << '\n' << std::flush; }

void CsvRowWriter::Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) {
  // Whole rows only: an interrupted run leaves the rows written so far, none cut short.
  if (const auto row = CsvRow(job, analysed, limits_, layout_)) out << *row << '\n' << std::flush;
}

std::unique_ptr<RowWriter> WriterFor(const CliOptions& options,
                                     const std::optional<BatchColumns>& columns) {
  const BatchColumns batch = columns.value_or(BatchColumns{});
  switch (options.format) {
    case OutputFormat::Csv:
      return std::make_unique<CsvRowWriter>(options.limits,
                                            CsvLayout{batch.ids, batch.controls, options.mode});
    case OutputFormat::Json:
      return std::make_unique<JsonRowWriter>(options.limits, options.mode);
    case OutputFormat::Report:
    case OutputFormat::Summary:
      break;
  }
  return std::make_unique<ReportRowWriter>(options, columns.has_value());
}
