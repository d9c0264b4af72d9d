#pragma once
// One single-case analysis as a JSON object on one line, for scripts: which analysis, the test,
// the effect size and the percentage with their limits, the entries as typed and as read, the
// warnings raised on the way and, for a rejected case, why. Fields that do not apply to the
// analysis or the choice of limits are null. The fields are listed in the README.

#include <optional>
#include <string>
#include <vector>

#include "other_analyses/single_case_analysis.h"

struct SingleCaseRecord {
  std::string id;  // from a file of cases with ids; empty prints as null
  int line = 0;    // the line in the file of cases; 0 prints as null
  SingleCaseAnalysis analysis = SingleCaseAnalysis::Score;
  LimitsChoice limits = LimitsChoice::TwoSided;
  Tail tail = Tail::Lower;               // printed for one score only
  std::optional<FieldTexts> typed;       // none when the row could not be split
  std::optional<SingleCaseInputs> read;  // set once the field checks have passed
  std::optional<SingleCaseResults> results;
  std::vector<std::string> warnings;
  std::string error;  // why the case was rejected; empty prints as null
};

// Without a trailing line break.
std::string SingleCaseJsonLine(const SingleCaseRecord& record);
