#pragma once
// quenlock-cli's single-case analyses: one score, the two differences and the regression with r
// given, on the case the options give or on each row of a file of cases.

#include <ostream>

#include "cli/cli_options.h"

// The exit status.
int RunSingleCaseAnalysis(const CliOptions& options, std::ostream& out, std::ostream& err);
