#pragma once
// What the analyses on a t statistic share, computed exactly (to long double accuracy, each value
// with a bound on its error): the t test's probabilities, and the limits on an effect size z
// estimated from an observed c = z sqrt(m) that follows a non-central t with non-centrality
// z sqrt(m) (m = n for the analyses on n - 1 df, 1/theta for the regression), together with the
// percentages of the population beyond the case that those limits give.

#include <cstdint>

#include "analysis/case_analysis.h"
#include "distrib/extended_real.h"
#include "other_analyses/single_case_results.h"
#include "probability/exact_probabilities.h"
#include "probability/run_context.h"

// Sets the one-tailed p in the tail asked about, the two-tailed p and the percentage (100 times
// the one-tailed p) from results.t and results.df, with what t's error carries into them.
void SetProbabilities(SingleCaseResults& results, Tail tail);

// The tail a case lies in: below the controls for a negative t, above them otherwise.
Tail TailOf(ExtendedReal t);

// The limits' non-centralities: the δ with P(T'(df, δ) <= c) at the larger level (0.975, or 0.95
// one-sided), which gives the lower limit, and at the smaller (0.025 or 0.05). Both are found for
// every choice, since a percentage in the upper tail takes its lower limit from the upper root.
// Raises EMathError where a root lies beyond the non-central t's reach (a case too far out), and
// ERunCancelled once the context's cancellation is requested.
struct LimitRoots {
  BoundedValue lower;
  BoundedValue upper;
};
LimitRoots FindLimitRoots(ExtendedReal df, const BoundedValue& c, LimitsChoice limits,
                          const RunContext& context);

// Sets the effect size's limits (the roots times scale, 1/sqrt(m)) and the percentage's, each as
// the choice of limits reports them; the percentage is of the population below the case for a
// lower tail, above it for an upper one.
void SetLimits(SingleCaseResults& results, const LimitRoots& roots, const BoundedValue& scale,
               LimitsChoice limits, Tail tail);
