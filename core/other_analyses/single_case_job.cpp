/*
 * Runs one batch row as a single-case request and records every way it can end as fields of the
 * returned case instead of an exception.
 */
#include "other_analyses/single_case_job.h"

#include <exception>

AnalysedSingleCase AnalyseSingleCaseJob(const SingleCaseJob& job,
                                        const SingleCaseSettings& settings, bool wantsReport,
                                        const CancelRequest* cancel) {
  AnalysedSingleCase analysed;
  if (!job.fault.empty()) {
    analysed.error = job.fault;
    return analysed;
  }
  SingleCaseRequest request;
  request.analysis = settings.analysis;
  request.texts = job.texts;
  request.limits = settings.limits;
  request.tail = settings.tail;
  if (wantsReport) {
    SingleCaseReportRequest& report = request.report.emplace();
    report.notes = settings.notes;
    report.sample = settings.sample;
  }
  // Warnings go straight into this case's own list, so cases run on different threads never share
  // one.
  const RunContext context{
      [&analysed](const std::string& warning) { analysed.warnings.push_back(warning); }, cancel};
  try {
    context.StopIfCancelled();
    analysed.outcome = RunSingleCase(request, context);
    if (analysed.outcome.rejection) analysed.error = analysed.outcome.rejection->message;
  } catch (const ERunCancelled&) {
    // A cancelled case is reset to empty, which drops any warnings or partial outcome, and is then
    // only marked cancelled.
    analysed = AnalysedSingleCase{};
    analysed.cancelled = true;
  } catch (const std::exception& error) {
    // Any other exception becomes the error, with a full stop added to its message.
    analysed.error = std::string(error.what()) + ".";
  }
  return analysed;
}
