#pragma once
// quenlock-cli's single-case analyses: one score, the two differences and the regression with r
// given, on the case the options give or on each row of a file of cases.

#include <ostream>

#include "cli/cli_options.h"

// The exit status.
int RunSingleCaseAnalysis(const CliOptions& options, std::ostream& out, std::ostream& err);

// Whether the regression's question is asked of a file of cases whose header has an r column and
// no --t is given: each row's r then stands for --r. Only a plain file is looked into, since
// reading a pipe's header here would take it from the run.
bool CasesFileGivesR(const CliOptions& options);
