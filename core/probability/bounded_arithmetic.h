#pragma once
// The last steps from an exact non-centrality to a printed limit, carrying its error bound: the
// scaling of δ into an effect size and the normal distribution function that turns an effect size
// into a percentage.

#include "distrib/extended_real.h"
#include "probability/exact_probabilities.h"

// factor × x for a factor taken as exact; the error grows by the factor and a few roundings.
BoundedValue ScaledBound(const BoundedValue& x, ExtendedReal factor);
// The same for a factor with an error of its own.
BoundedValue ScaledBound(const BoundedValue& x, const BoundedValue& factor);

// How far an error in t (tError) can move the tail of Student's t beyond |t|.
ExtendedReal TailErrorFromT(ExtendedReal df, ExtendedReal t, ExtendedReal tError);

// The root δ of F(t; δ) = q on df degrees of freedom with its error grown by what an error in
// the observed t (tError) can move it by.
BoundedValue WithObservedError(const BoundedValue& root, ExtendedReal df, ExtendedReal t,
                               ExtendedReal tError);

// 100 Φ(x): the error of x through the normal density at x, and a few roundings.
BoundedValue PercentBelow(const BoundedValue& x);
