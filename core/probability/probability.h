#pragma once
// The probability routines of the case analysis, kept apart from the distribution classes.
//
// The default mode, which keeps the program's long-standing approximations digit for digit:
// - StudentTProb (student_t_prob.h): Student's t lower tail for whole degrees of freedom, in
//   closed form, for the p values of the discrepancy's t test.
// - NormalProb (normal_prob.h): Φ by Simpson integration of the normal density, for turning
//   non-centrality limits into percentages; when it runs out of stages it says so through the
//   caller's context.
// - FindNoncentrality (noncentrality.h): the non-centrality whose non-central t quantile is the
//   observed t, by bracketing and bisection. Each decision is answered by QuantileComparison
//   (quantile_comparison.h) as the distrib library's quantile would answer it: from a root
//   enclosure, the exact distribution function, the library's distribution function, or, where
//   those leave it in doubt, the quantile's own search, stopped once it shows on which side the
//   quantile lies. CheckNoncentralitySearch tells from a root where the search cannot fail,
//   and otherwise runs as much of it as tells, so that the exact mode need not run it whole.
//
// The exact mode, where every value carries a bound on its error:
// - exact_probabilities.h: Student's t upper tail, Φ from erfc and each limit's non-centrality as
//   the root of the distribution function; bounded_arithmetic.h carries the bounds on to the
//   printed effect sizes and percentages.
//
// The pieces both share:
// - NoncentralCdfInDelta (noncentral_cdf_in_delta.h): the non-central t's distribution function
//   at one t as a function of the non-centrality, from a table of incomplete beta values
//   (incomplete_beta_table.h) that the functions at t and -t can share.
// - NarrowEnclosure (root_enclosure.h): a root of a decreasing function, safeguarded Brent's
//   method from a bracket grown along the secant, with ends certified against an error margin;
//   ApproximateNoncentrality (noncentrality_start.h) gives its start.
// - IncompleteBetaWithStep (beta_fraction.h), IncompleteBetaHalfShapeLargeA
//   (beta_asymptotic.h) and the gamma-function terms (gamma_terms.h) behind them, each with
//   its error bound.
// - The run context (run_context.h): how a warning raised here reaches a window or a terminal
//   without this layer knowing either, and how a caller on another thread stops a run.
//
// StudentTProb and NormalProb work in doubles with the program's own rounded constants;
// everything else works in the extended real throughout.

#include "probability/noncentrality.h"
#include "probability/normal_prob.h"
#include "probability/run_context.h"
#include "probability/student_t_prob.h"
