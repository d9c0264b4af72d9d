/*
 * Runs one of the other analyses for the page: the size cap is checked first, then the shared
 * single-case job runs with the request's settings. The JSON line is built for every analysed
 * case. The report and the summary are filled only when there are results.
 */
#include "page_single_case.h"

#include "other_analyses/single_case_json.h"
#include "other_analyses/single_case_summary.h"
#include "outputs/reported_case.h"
#include "page_analysis.h"

namespace {

// The page's cap on the sample size, said only once every check the native programs make has
// passed, as for the worksheet.
bool SampleTooLargeForPage(SingleCaseAnalysis analysis, const FieldTexts& texts) {
  // Unlike the worksheet there is no separate control-sample check. The result is true only when
  // the fields are read for the chosen analysis and n exceeds the cap.
  const CheckedCase checked = CheckCaseFields(analysis, texts);
  const auto* inputs = std::get_if<SingleCaseInputs>(&checked);
  return inputs != nullptr && inputs->n > kLargestPageSampleSize;
}

// error is passed in rather than taken from analysed, so the JSON line carries the message with
// line feeds.
SingleCaseRecord RecordOf(const SingleCasePageRequest& request, const AnalysedSingleCase& analysed,
                          const std::string& error) {
  SingleCaseRecord record;
  record.analysis = request.analysis;
  record.limits = request.limits;
  record.tail = request.tail;
  record.typed = request.texts;
  record.read = analysed.outcome.inputs;
  record.results = analysed.outcome.results;
  record.warnings = analysed.warnings;
  record.error = error;
  return record;
}

}  // namespace

SingleCasePageReply AnalyseSingleCaseForPage(const SingleCasePageRequest& request) {
  SingleCasePageReply reply;
  // A capped case gets no JSON line and no warnings.
  if (SampleTooLargeForPage(request.analysis, request.texts)) {
    reply.error = kPageSampleTooLargeMessage;
    reply.errorField = CaseField::N;
    return reply;
  }
  const SingleCaseJob job{0, "", request.texts, ""};
  SingleCaseSettings settings;
  settings.analysis = request.analysis;
  settings.limits = request.limits;
  settings.tail = request.tail;
  settings.notes = request.notes;
  settings.sample = request.sample;
  const AnalysedSingleCase analysed = AnalyseSingleCaseJob(job, settings, true);

  reply.warnings = analysed.warnings;
  reply.error = WithLineFeeds(analysed.error);
  if (const auto& rejection = analysed.outcome.rejection) {
    reply.errorField = rejection->field;
    reply.errorInforms = rejection->kind == MessageKind::Information;
  }
  reply.json = SingleCaseJsonLine(RecordOf(request, analysed, reply.error));
  const SingleCaseOutcome& outcome = analysed.outcome;
  if (!outcome.results) return reply;

  for (const auto& line : outcome.report) reply.report += line + '\n';
  // Built from the inputs as read, not the texts as typed.
  reply.summary = SummarizeSingleCase({request.analysis, *outcome.inputs, *outcome.results,
                                       request.limits, request.tail, LabelsOf(request.sample)});
  return reply;
}
