#pragma once

#include "probability/run_context.h"

// The non-centrality δ for which an observed t is the q-quantile of the non-central t
// distribution with df degrees of freedom, i.e. P(T <= t | df, δ) = q.
//
// The quantile grows with δ, so the search brackets δ by doubling outward from [-1, 1] until the
// quantile passes t, then bisects until the bracket is narrower than 1e-6. The result is the last
// midpoint evaluated, within 2^-20 of the bracket's root (plus the quantile search's own error,
// some 5e-12 in t); the larger q gives the smaller δ. Each step costs one non-central t quantile.
// Everything is in extended precision.
//
// Raises EArgumentError for a NaN or infinite argument, and passes on whatever the distribution
// raises (df not above 0, q outside [0, 1], a δ beyond the distribution's range). Before each
// step it raises ERunCancelled once the context's cancellation is requested.
long double FindNoncentrality(long double df, long double t, long double q,
                              const RunContext& context = {});
