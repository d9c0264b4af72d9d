/*
 * Copies the request's inputs, results and limits, taking each axis label from the sample only
 * where it is non-empty.
 */
#include "outputs/reported_case.h"

ReportedCase ReportedCaseOf(const ReportRequest& request) {
  ReportedCase reported{request.inputs, request.results, request.limits, {}};
  if (request.sample) {
    if (!request.sample->labelX.empty()) reported.labels.x = request.sample->labelX;
    if (!request.sample->labelY.empty()) reported.labels.y = request.sample->labelY;
  }
  return reported;
}
