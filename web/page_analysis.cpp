/*
 * Runs one worksheet case for the page: the size cap is checked first, then the shared analysis
 * runs with the request's settings, and the reply is filled from its outcome. The JSON line is
 * built for every analysed case, refused or not. The report, the reported case and the summary are
 * filled only when there are both results and a reported case.
 */
#include "page_analysis.h"

#include <algorithm>

#include "cases/analysed_case.h"
#include "outputs/case_json.h"

std::string WithLineFeeds(std::string message) {
  std::replace(message.begin(), message.end(), '\r', '\n');
  return message;
}

// True only when the fields are read, the control sample passes and n exceeds the cap: n =
// 10,000,001 is too large, 10,000,000 is not. Any earlier refusal gives false, so the analysis
// reports that refusal itself.
bool TooLargeForPage(const std::array<std::string, NumFields>& fields) {
  const CheckedFields checked = CheckFields(fields, DefaultFieldLabels());
  const auto* inputs = std::get_if<CaseInputs>(&checked);
  return inputs != nullptr && !CheckControlSample(*inputs) && inputs->n > kLargestPageSampleSize;
}

PageReply AnalyseForPage(const PageRequest& request) {
  if (TooLargeForPage(request.fields)) {
    PageReply reply;
    reply.error = kPageSampleTooLargeMessage;
    reply.errorField = kFieldN;
    return reply;
  }
  const CaseJob job{0, "", request.fields, ""};
  CaseSettings settings;
  settings.limits = request.limits;
  settings.mode = request.mode;
  settings.notes = request.notes;
  settings.sample = request.sample;
  const AnalysedCase analysed = AnalyseJob(job, settings, true);

  PageReply reply;
  reply.warnings = analysed.warnings;
  reply.error = WithLineFeeds(analysed.error);
  if (const auto& rejection = analysed.outcome.rejection) {
    reply.errorField = rejection->field;
    reply.errorInforms = rejection->kind == MessageKind::Information;
  }
  CaseRecord record;
  record.typed = request.fields;
  record.read = analysed.outcome.inputs;
  record.limits = request.limits;
  record.mode = request.mode;
  record.results = analysed.outcome.results;
  record.warnings = analysed.warnings;
  // Takes the converted message, so the JSON line carries line feeds too.
  record.error = reply.error;
  reply.json = CaseJsonLine(record);
  if (!analysed.outcome.results || !analysed.outcome.reported) return reply;

  for (const auto& line : analysed.outcome.report.lines) reply.report += line + '\n';
  reply.reported = ReportedCaseOf(*analysed.outcome.reported);
  reply.summary = SummarizeCase(*reply.reported);
  return reply;
}
