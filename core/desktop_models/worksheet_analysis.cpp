/*
 * Runs one Compute's analysis and, unless it is rejected, composes the report from a request built
 * from its results.
 */
#include "desktop_models/worksheet_analysis.h"

#include "analysis/impossible_t.h"

std::variant<FieldRejection, AnalysedReport> AnalyseWorksheet(const WorksheetAnalysis& analysis,
                                                              const RunContext& context) {
  const AnalysisOutcome outcome =
      AnalyseCase(analysis.inputs, analysis.limits, context, analysis.mode);
  if (const auto* rejection = std::get_if<FieldRejection>(&outcome))
    return Explained(*rejection, analysis.inputs);
  // The report's options are copied and then filled with the inputs, results and limits, so
  // ComposeReport and ReportedCaseOf both work from this one request.
  ReportRequest request = analysis.report;
  request.inputs = analysis.inputs;
  request.results = std::get<CaseResults>(outcome);
  request.limits = analysis.limits;
  ComposedReport composed = ComposeReport(request);
  return AnalysedReport{std::move(composed.lines), std::move(composed.messages),
                        ReportedCaseOf(request)};
}
