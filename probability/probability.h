#pragma once
// The probability routines of the case analysis, kept apart from the distribution classes:
//
// - StudentTProb: Student's t lower tail for whole degrees of freedom, in closed form, for the
//   p values of the discrepancy's t test.
// - NormalProb: Φ by Simpson integration of the normal density, for turning non-centrality limits
//   into percentages; when it runs out of stages it says so through the caller's context.
// - FindNoncentrality: the non-centrality whose non-central t quantile is the observed t, by
//   bracketing and bisection over a tNon_central_t_distribution of the distrib library.
// - The run context: how a warning raised here reaches a window or a terminal without this layer
//   knowing either, and how a caller on another thread stops a run.
//
// The first two work in doubles with the program's own rounded constants; the search works in
// extended precision throughout.

#include "probability/noncentrality.h"
#include "probability/normal_prob.h"
#include "probability/run_context.h"
#include "probability/student_t_prob.h"
