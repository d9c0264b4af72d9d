#pragma once
// The last steps from an exact non-centrality to a printed limit, carrying its error bound: the
// scaling of δ into an effect size and the normal distribution function that turns an effect size
// into a percentage.

#include "distrib/extended_real.h"
#include "probability/exact_probabilities.h"

// factor × x for a factor taken as exact; the error grows by the factor and a few roundings.
BoundedValue ScaledBound(const BoundedValue& x, ExtendedReal factor);

// 100 Φ(x): the error of x through the normal density at x, and a few roundings.
BoundedValue PercentBelow(const BoundedValue& x);
