#pragma once

#include "distrib/extended_real.h"
#include "probability/noncentral_cdf_in_delta.h"
#include "probability/run_context.h"

// The non-centrality δ for which an observed t is the q-quantile of the non-central t
// distribution with df degrees of freedom, i.e. P(T <= t | df, δ) = q.
//
// The quantile grows with δ, so the search brackets δ by doubling outward from [-1, 1] until the
// quantile passes t, then bisects until the bracket is narrower than 1e-6. The result is the last
// midpoint evaluated, within 2^-20 of the bracket's root (plus the quantile search's own error,
// some 5e-12 in t); the larger q gives the smaller δ. Everything is in extended precision.
//
// Each step's decision is the one the non-central t quantile gives, but it is reached through
// QuantileComparison: a root enclosure of the distribution function answers most steps without
// any evaluation, the distribution function the rest, and the quantile only the rare step whose
// answer lies within the library's own error (see quantile_comparison.h). The returned δ is the
// same, bit for bit, as comparing with the quantile at every step; a search costs a few
// distribution function evaluations instead of some forty quantiles.
//
// Raises EArgumentError for a NaN or infinite argument, and passes on whatever the distribution
// raises (df not above 0, q outside [0, 1], a δ beyond the distribution's range). Before each
// step it raises ERunCancelled once the context's cancellation is requested.
ExtendedReal FindNoncentrality(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                               const RunContext& context = {});

// The same, evaluating the distribution function on the table of cdf, the distribution function
// of df degrees of freedom at t or -t (one the caller has evaluated near the root, say). The
// decisions, and so the result and what it raises, are the same; only on cdf's thread.
ExtendedReal FindNoncentrality(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                               const NoncentralCdfInDelta& cdf, const RunContext& context);

// Raises what FindNoncentrality(df, t, q) would raise, told from the root delta* of
// P(T <= t | df, delta) = q where that can be done, and otherwise by running as much of the
// search, on cdf's table, as settles it. Up to 1e7 degrees of freedom the search raises where
// its bracketing reaches a delta beyond the distribution's range, which it does exactly when
// |delta*| passes the largest power of two within that range: |delta*| clearly below that power
// needs nothing run; near it, the bracketing alone runs, whose last step decides at that power
// whether the root lies beyond it (the bisection after it stays within the range). Beyond 1e7
// degrees of freedom, where the distribution's variance can fail at any step, the whole search
// runs. What this cannot foresee is a failure of the distribution's own quantile search in one of
// the rare steps of the bisection near the root that still consult it.
void CheckNoncentralitySearch(ExtendedReal df, ExtendedReal t, ExtendedReal q, ExtendedReal root,
                              const NoncentralCdfInDelta& cdf, const RunContext& context);
