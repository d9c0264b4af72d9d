#include "cli/row_writer.h"

#include "analysis/number_format.h"
#include "analysis/report.h"
#include "cli/terminal_text.h"
#include "cli/summary_output.h"
#include "outputs/case_json.h"

namespace {

constexpr std::string_view kCsvHeader =
    "id,case_x,case_y,r,intercept,slope,se_est,predicted,discrepancy,t,df,p_one_tailed,"
    "p_two_tailed,zop,zop_lower,zop_upper,pct,pct_lower,pct_upper";

// The entry as given, without the blanks around it that the reader skips.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Optional(const std::optional<long double>& value) {
  return value ? FormatRoundTrip(*value) : std::string();
}

}  // namespace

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
  record.results = analysed.outcome.results;
  record.warnings = analysed.warnings;
  record.error = ForTerminal(analysed.error);
  out << CaseJsonLine(record) << '\n';
}

void CsvRowWriter::Begin(std::ostream& out) { out << kCsvHeader << '\n' << std::flush; }

void CsvRowWriter::Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) {
  if (!analysed.outcome.results) return;
  const CaseResults& res = *analysed.outcome.results;
  const bool lower = limits_ != LimitsChoice::OneSidedUpper;
  const bool upper = limits_ != LimitsChoice::OneSidedLower;
  const std::vector<std::string> cells = {
      CsvField(job.id),
      // The entries as given: the number read from "110.034" may be a last place away from the
      // double nearest 110.034, and would print as 110.03400000000001.
      CsvField(Trimmed(job.texts[kFieldCaseX - 1])),
      CsvField(Trimmed(job.texts[kFieldCaseY - 1])),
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

std::unique_ptr<RowWriter> WriterFor(const CliOptions& options) {
  switch (options.format) {
    case OutputFormat::Csv:
      return std::make_unique<CsvRowWriter>(options.limits);
    case OutputFormat::Json:
      return std::make_unique<JsonRowWriter>(options.limits);
    case OutputFormat::Report:
    case OutputFormat::Summary:
      break;
  }
  return std::make_unique<ReportRowWriter>(options);
}
