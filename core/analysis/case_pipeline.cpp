/*
 * Takes one case through the field checks, then AnalyseCase, then ComposeReport when a report was
 * requested; the first rejection ends the run, so the outcome holds only what was reached: no
 * inputs after a field rejection, and inputs but no results after an analysis rejection.
 */
#include "analysis/case_pipeline.h"

#include <variant>

CaseOutcome RunCase(const CaseRequest& request, const RunContext& context) {
  CaseOutcome outcome;
  const CheckedFields checked = CheckFields(request.texts, request.labels, request.numInputs);
  if (const auto* rejection = std::get_if<FieldRejection>(&checked)) {
    outcome.rejection = *rejection;
    return outcome;
  }
  outcome.inputs = std::get<CaseInputs>(checked);
  const AnalysisOutcome analysed =
      AnalyseCase(*outcome.inputs, request.limits, context, request.mode);
  if (const auto* rejection = std::get_if<FieldRejection>(&analysed)) {
    outcome.rejection = *rejection;
    return outcome;
  }
  outcome.results = std::get<CaseResults>(analysed);
  if (request.report) {
    // The caller's report options are copied into reported, and the case's values fill that copy,
    // so the outcome keeps the exact request the report was composed from.
    ReportRequest& report = outcome.reported.emplace(*request.report);
    report.inputs = *outcome.inputs;
    report.results = *outcome.results;
    report.limits = request.limits;
    outcome.report = ComposeReport(report);
  }
  return outcome;
}
