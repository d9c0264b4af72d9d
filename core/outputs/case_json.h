#pragma once
// One case as a JSON object on one line, for scripts: the entries as typed and as read, the kind
// of limits, every result, the warnings raised on the way and, for a rejected case, why. A file of
// cases gives one such line per case (JSON Lines). The fields are listed in the README.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/input_checks.h"

struct CaseRecord {
  std::string id;  // from a file of cases with ids; empty prints as null
  int line = 0;    // the line in the file of cases; 0 prints as null
  std::optional<std::array<std::string, NumFields>> typed;  // none when the row could not be split
  std::optional<CaseInputs> read;                           // set once the field checks have passed
  LimitsChoice limits = LimitsChoice::TwoSided;
  std::optional<CaseResults> results;  // set for an accepted case
  std::vector<std::string> warnings;
  std::string error;  // why the case was rejected; empty prints as null
  ProbabilityMode mode = ProbabilityMode::Default;  // printed as "probabilities"
};

// Without a trailing line break.
std::string CaseJsonLine(const CaseRecord& record);
