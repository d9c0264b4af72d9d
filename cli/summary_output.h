#pragma once
// The summary sentence on the command line: after each report (--summary), or alone, one line a
// case (--format summary).

#include <ostream>
#include <string>

#include "analysis/case_analysis.h"
#include "cli/cli_options.h"

// Whether the options ask for the sentence at all.
bool WantsSummary(const CliOptions& options);

// Writes the sentence as the options ask. A row's id, when the file has ids, leads the sentence in
// the summary format, so each line can be matched to its row.
void WriteSentence(std::ostream& out, const CliOptions& options, const std::string& id,
                   const std::string& sentence);

// The regression's sentence, when the options ask for it.
void WriteSummary(std::ostream& out, const CliOptions& options, const std::string& id,
                  const CaseInputs& inputs, const CaseResults& results);
