#pragma once
// The CSV rows of a batch: a header, then one row of full-precision figures per analysed case.
// The command line writes them to its output and the case series window to a file, byte for byte
// the same.

#include <optional>
#include <string>
#include <string_view>

#include "analysis/case_analysis.h"
#include "cases/analysed_case.h"
#include "cases/case_source.h"

// withControls: the six control columns follow id, for files whose rows carry their own.
const std::string& CsvHeader(bool withControls = false);

// Exact mode says so in a last column: its name after the header's, its value after each row's;
// both are empty in the default mode.
std::string_view ModeColumnHeader(ProbabilityMode mode);
std::string_view ModeColumnValue(ProbabilityMode mode);

// An entry as given, without the blanks around it that the field checks skip.
std::string EntryText(const std::string& text);

// The case's row without its line end, or nothing for a case without results. withControls
// repeats the six control statistics used, as given, after id.
std::optional<std::string> CsvRow(const CaseJob& job, const AnalysedCase& analysed,
                                  LimitsChoice limits, bool withControls = false);
