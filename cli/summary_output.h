#pragma once
// The summary sentence on the command line: after each report (--summary), or alone, one line a
// case (--format summary).

#include <ostream>
#include <string>

#include "analysis/case_analysis.h"
#include "cli/cli_options.h"

// Writes nothing unless the options ask for the sentence. In a batch, rowName (the row's id, or its
// line) leads the sentence in the summary format, so each line can be matched to its row.
void WriteSummary(std::ostream& out, const CliOptions& options, const std::string& rowName,
                  const CaseInputs& inputs, const CaseResults& results);
