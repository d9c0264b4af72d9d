#pragma once
// One case from the texts of its entries to its report: the field checks, the analysis and the
// report, in the order that every front end follows.

#include <array>
#include <optional>
#include <string>

#include "analysis/case_analysis.h"
#include "analysis/input_checks.h"
#include "analysis/report.h"
#include "probability/run_context.h"

struct CaseRequest {
  std::array<std::string, NumFields> texts;
  std::array<std::string, NumFields> labels = DefaultFieldLabels();
  int numInputs = NumFields;  // fields beyond it are neither read nor checked
  LimitsChoice limits = LimitsChoice::TwoSided;
  ProbabilityMode mode = ProbabilityMode::Default;
  // The report's own options (notes, caption, sections, ...); its inputs, results and limits are
  // the pipeline's to fill in. None: no report is composed, as for a row of figures.
  std::optional<ReportRequest> report;
};

struct CaseOutcome {
  // Set when the checks or the analysis refused the entries; no results then.
  std::optional<FieldRejection> rejection;
  std::optional<CaseInputs> inputs;  // as read, once the field checks have passed
  std::optional<CaseResults> results;
  ComposedReport report;  // empty without a report request
  // The request the report was composed from, the case's values filled in.
  std::optional<ReportRequest> reported;
};

// Warnings and cancellation go through context (see AnalyseCase); the distribution's
// EArgumentError and EMathError pass through to the caller.
CaseOutcome RunCase(const CaseRequest& request, const RunContext& context);
