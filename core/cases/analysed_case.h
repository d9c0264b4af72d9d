#pragma once
// One case of a batch through the field checks, the analysis and, when wanted, its report. What
// a front end shows beside the figures (warnings, the error) travels with the result, so that it
// can be shown in the cases' own order whichever thread analysed them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/case_pipeline.h"
#include "analysis/input_checks.h"
#include "analysis/sample_identity.h"
#include "cases/case_source.h"
#include "probability/run_context.h"

// What every case of a batch shares.
struct CaseSettings {
  LimitsChoice limits = LimitsChoice::TwoSided;
  ProbabilityMode mode = ProbabilityMode::Default;
  std::vector<std::string> notes;        // for each report
  std::optional<SampleIdentity> sample;  // the library sample that fields 1-6 came from
};

struct AnalysedCase {
  CaseOutcome outcome;
  std::vector<std::string> warnings;  // in the order raised
  // Why the case has no results, as the worksheet words it (lines broken with carriage
  // returns); empty when it has them or was cancelled.
  std::string error;
  bool cancelled = false;  // the batch was stopped before this case was done
};

// The checks of fields 1-6, which every case of a batch shares: a fault in them is said once, not
// once a case.
std::optional<FieldRejection> ControlSampleRejection(
    const std::array<std::string, NumFields>& texts);

// Never throws: a rejection or a fault of the distribution becomes the case's error, so one bad
// row does not stop the others. With cancel set, a case is left cancelled once it is requested.
AnalysedCase AnalyseJob(const CaseJob& job, const CaseSettings& settings, bool wantsReport,
                        const CancelRequest* cancel = nullptr);
