#pragma once
// The plain-text report of a single-case analysis, in the layout of the worksheet's report: its
// title and method, the exact mode's line, the notes and library sample, the inputs and the
// results with their limits. The regression with r given is the worksheet's report with r among
// the inputs.

#include <optional>
#include <string>
#include <vector>

#include "analysis/program_identity.h"
#include "analysis/sample_identity.h"
#include "other_analyses/single_case_analysis.h"

struct SingleCaseReportRequest {
  SingleCaseAnalysis analysis = SingleCaseAnalysis::Score;
  SingleCaseInputs inputs;
  SingleCaseResults results;
  LimitsChoice limits = LimitsChoice::TwoSided;
  Tail tail = Tail::Lower;  // one score only
  std::vector<std::string> notes;
  std::string notesCaption{kNotesCaption};
  std::optional<SampleIdentity> sample;
};

std::vector<std::string> ComposeSingleCaseReport(const SingleCaseReportRequest& request);
