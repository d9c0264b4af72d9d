#pragma once
// --rounding: how far the rounding of the six published statistics can move the recovered r
// (exactly) and the case's results (over the corners of the rounding box).

#include <ostream>

#include "cli/cli_options.h"

// true when --case-x or --case-y was given, so there is a case to vary.
bool HasCaseScores(const CliOptions& options);

// Writes the interval of r and its flag, then, when there is a case, the ranges of its t,
// two-tailed p, Z-OP and percentage over the corners. The exit status.
int WriteRounding(const CliOptions& options, std::ostream& out, std::ostream& err);
