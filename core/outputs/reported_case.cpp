/*
 * Builds the values a report's outputs share, with X and Y labels taken from a library sample.
 */
#include "outputs/reported_case.h"

VariableLabels LabelsOf(const std::optional<SampleIdentity>& sample) {
  VariableLabels labels;
  // An empty label keeps its default, so a sample naming only Y still shows "X".
  if (sample && !sample->labelX.empty()) labels.x = sample->labelX;
  if (sample && !sample->labelY.empty()) labels.y = sample->labelY;
  return labels;
}

ReportedCase ReportedCaseOf(const ReportRequest& request) {
  return {request.inputs, request.results, request.limits, LabelsOf(request.sample)};
}
