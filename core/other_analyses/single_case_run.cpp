/*
 * Runs one single-case analysis in a fixed order: the field checks turn the texts into inputs, the
 * analysis turns those into results, and a report is composed only when one was asked for. A
 * rejection at either step returns at once, so results stays empty after a refused check, and
 * results and report stay empty after a refused analysis.
 */
#include "other_analyses/single_case_run.h"

#include <variant>

SingleCaseOutcome RunSingleCase(const SingleCaseRequest& request, const RunContext& context) {
  SingleCaseOutcome outcome;
  const CheckedCase checked = CheckCaseFields(request.analysis, request.texts);
  if (const auto* rejection = std::get_if<CaseFieldRejection>(&checked)) {
    outcome.rejection = *rejection;
    return outcome;
  }
  // The inputs are stored first because the analysis reads them back from the outcome.
  outcome.inputs = std::get<SingleCaseInputs>(checked);
  const SingleCaseAnalysisOutcome analysed =
      AnalyseSingleCase(request.analysis, *outcome.inputs, request.limits, request.tail, context);
  if (const auto* rejection = std::get_if<CaseFieldRejection>(&analysed)) {
    outcome.rejection = *rejection;
    return outcome;
  }
  outcome.results = std::get<SingleCaseResults>(analysed);
  if (request.report) {
    // The request's own report options are kept; the fields the run owns are overwritten, so the
    // report shows exactly these inputs and results.
    SingleCaseReportRequest report = *request.report;
    report.analysis = request.analysis;
    report.inputs = *outcome.inputs;
    report.results = *outcome.results;
    report.limits = request.limits;
    report.tail = request.tail;
    outcome.report = ComposeSingleCaseReport(report);
  }
  return outcome;
}
