#include "cli/row_writer.h"

#include "analysis/report.h"
#include "cases/csv_rows.h"
#include "cli/summary_output.h"
#include "cli/terminal_text.h"
#include "outputs/case_json.h"

void ReportRowWriter::Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) {
  if (!analysed.outcome.results) return;
  if (WantsReport()) {
    // Reports are composed apart, on any thread; only here is it known which one comes first.
    if (!first_) out << kReportSeparator << '\n';
    first_ = false;
    for (const auto& line : analysed.outcome.report.lines) out << line << '\n';
  }
  WriteSummary(out, options_, job.id, *analysed.outcome.inputs, *analysed.outcome.results);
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

void CsvRowWriter::Begin(std::ostream& out) {
  out << CsvHeader(withControls_) << ModeColumnHeader(mode_) << '\n' << std::flush;
}

void CsvRowWriter::Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) {
  const auto row = CsvRow(job, analysed, limits_, withControls_);
  // Whole rows only: an interrupted run leaves the rows written so far, none cut short.
  if (row) out << *row << ModeColumnValue(mode_) << '\n' << std::flush;
}

std::unique_ptr<RowWriter> WriterFor(const CliOptions& options, bool rowControls) {
  switch (options.format) {
    case OutputFormat::Csv:
      return std::make_unique<CsvRowWriter>(options.limits, rowControls, options.mode);
    case OutputFormat::Json:
      return std::make_unique<JsonRowWriter>(options.limits, options.mode);
    case OutputFormat::Report:
    case OutputFormat::Summary:
      break;
  }
  return std::make_unique<ReportRowWriter>(options);
}
