/*
 * Turns one job of a batch into an AnalysedCase. A job already faulted keeps that fault as its
 * error; otherwise its texts and the shared settings form a CaseRequest for RunCase, with warnings
 * gathered through the RunContext callback.
 */
#include "cases/analysed_case.h"

#include <exception>

namespace {

constexpr int kControlFieldCount = 6;

}  // namespace

std::optional<FieldRejection> ControlSampleRejection(
    const std::array<std::string, NumFields>& texts) {
  // The count limits the checks to fields 1-6, the part every case shares.
  const CheckedFields checked = CheckFields(texts, DefaultFieldLabels(), kControlFieldCount);
  if (const auto* rejection = std::get_if<FieldRejection>(&checked)) return *rejection;
  return CheckControlSample(std::get<CaseInputs>(checked));
}

AnalysedCase AnalyseJob(const CaseJob& job, const CaseSettings& settings, bool wantsReport,
                        const CancelRequest* cancel) {
  AnalysedCase analysed;
  if (!job.fault.empty()) {
    analysed.error = job.fault;
    return analysed;
  }
  CaseRequest request;
  request.texts = job.texts;
  request.limits = settings.limits;
  request.mode = settings.mode;
  if (wantsReport) {
    ReportRequest& report = request.report.emplace();
    report.notes = settings.notes;
    // A row with its own controls reports its own sample, which is nullopt when it gave the six
    // statistics, in place of the batch's.
    report.sample = job.ownControls ? job.sample : settings.sample;
  }
  const RunContext context{
      [&analysed](const std::string& warning) { analysed.warnings.push_back(warning); }, cancel};
  try {
    context.StopIfCancelled();
    analysed.outcome = RunCase(request, context);
    if (analysed.outcome.rejection) analysed.error = analysed.outcome.rejection->message;
  } catch (const ERunCancelled&) {
    // Cancelling drops any warnings or partial outcome already gathered, so the case carries only
    // the flag.
    analysed = AnalysedCase{};
    analysed.cancelled = true;
  } catch (const std::exception& error) {
    analysed.error = std::string(error.what()) + ".";
  }
  return analysed;
}
