#pragma once
// The summary sentence on the command line: after each report (--summary), or alone, one line a
// case (--format summary).

#include <ostream>
#include <string>

#include "analysis/case_analysis.h"
#include "cli/cli_options.h"

// Whether the options ask for the sentence at all.
bool WantsSummary(const CliOptions& options);

// Whether each row of a file of cases has one line of output, a rejected one too: the summary
// format of a batch.
bool OneLinePerRow(const CliOptions& options, bool batch);

// A rejected row's line in the summary format: "line 4: refused: case_y is empty".
void WriteRefusal(std::ostream& out, const std::string& rowName, const std::string& refusal);

// Writes the sentence as the options ask. A row's id, when the file has ids, leads the sentence in
// the summary format, so each line can be matched to its row.
void WriteSentence(std::ostream& out, const CliOptions& options, const std::string& id,
                   const std::string& sentence);

// The regression's sentence, when the options ask for it.
void WriteSummary(std::ostream& out, const CliOptions& options, const std::string& id,
                  const CaseInputs& inputs, const CaseResults& results);
