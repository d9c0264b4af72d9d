#pragma once
// One single-case analysis of a batch, from a row's entries to its results and report. What a
// front end shows beside the figures (warnings, the error) travels with the result, so that it
// can be shown in the rows' own order whichever thread analysed them.

#include <optional>
#include <string>
#include <vector>

#include "analysis/sample_identity.h"
#include "other_analyses/single_case_run.h"
#include "probability/run_context.h"

struct SingleCaseJob {
  int lineNumber = 0;  // where the row stands in its file, for messages; 0 for a typed case
  std::string id;
  FieldTexts texts;   // every entry the analysis reads, as typed
  std::string fault;  // the row could not be read; the texts are then meaningless
};

// What every case of a batch shares.
struct SingleCaseSettings {
  SingleCaseAnalysis analysis = SingleCaseAnalysis::Score;
  LimitsChoice limits = LimitsChoice::TwoSided;
  Tail tail = Tail::Lower;
  std::vector<std::string> notes;        // for each report
  std::optional<SampleIdentity> sample;  // the library sample the controls came from
};

struct AnalysedSingleCase {
  SingleCaseOutcome outcome;
  std::vector<std::string> warnings;  // in the order raised
  // Why the case has no results (lines broken with carriage returns); empty when it has them or
  // was cancelled.
  std::string error;
  bool cancelled = false;  // the batch was stopped before this case was done
};

// Never throws: a rejection or a fault of the distribution becomes the case's error, so one bad
// row does not stop the others. With cancel set, a case is left cancelled once it is requested.
AnalysedSingleCase AnalyseSingleCaseJob(const SingleCaseJob& job,
                                        const SingleCaseSettings& settings, bool wantsReport,
                                        const CancelRequest* cancel = nullptr);
