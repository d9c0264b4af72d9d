#pragma once
// One single-case analysis from the texts of its entries to its report: the field checks, the
// analysis and the report, in the order every front end follows.

#include <optional>
#include <string>
#include <vector>

#include "other_analyses/single_case_report.h"
#include "probability/run_context.h"

struct SingleCaseRequest {
  SingleCaseAnalysis analysis = SingleCaseAnalysis::Score;
  FieldTexts texts;
  LimitsChoice limits = LimitsChoice::TwoSided;
  Tail tail = Tail::Lower;
  // The report's own options (notes, caption, sample, ...); the pipeline fills in the rest. None:
  // no report is composed, as for a row of figures.
  std::optional<SingleCaseReportRequest> report;
};

struct SingleCaseOutcome {
  std::optional<CaseFieldRejection> rejection;  // set when the entries were refused
  std::optional<SingleCaseInputs> inputs;       // as read, once the field checks have passed
  std::optional<SingleCaseResults> results;
  std::vector<std::string> report;  // empty without a report request
};

// Warnings and cancellation go through context.
SingleCaseOutcome RunSingleCase(const SingleCaseRequest& request, const RunContext& context);
