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

std::string_view CsvHeader();

// The case's row without its line end, or nothing for a case without results.
std::optional<std::string> CsvRow(const CaseJob& job, const AnalysedCase& analysed,
                                  LimitsChoice limits);
