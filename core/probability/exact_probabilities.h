#pragma once
// The probabilities of the case analysis to the accuracy long double supports, for the exact
// mode: each value comes with a bound on its error, so that a report can tell whether a printed
// digit is certain.

#include "distrib/extended_real.h"
#include "probability/noncentral_cdf_in_delta.h"
#include "probability/noncentrality_start.h"
#include "probability/run_context.h"

struct BoundedValue {
  ExtendedReal value;
  ExtendedReal error;  // |value - exact| is at most this
};

// P(T > t) of Student's t with df > 0 degrees of freedom for t >= 0, as the upper tail
// I_x(df/2, 1/2) / 2, x = df / (df + t^2), so that it keeps its relative accuracy when tiny.
BoundedValue StudentTUpperTail(ExtendedReal df, ExtendedReal t);

// Phi(x), from erfc so that it keeps its relative accuracy in the lower tail.
ExtendedReal NormalLowerTail(ExtendedReal x);

// The δ with P(T <= t | df, δ) = q, from the non-central t's distribution function to long
// double accuracy: a root enclosure whose ends are certified against that function's error,
// narrowed until its width is at the rounding level of δ. Raises EMathError where no root can be
// enclosed (a δ beyond the range the distribution function is summed over), and ERunCancelled
// once the context's cancellation is requested.
BoundedValue ExactNoncentrality(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                                const RunContext& context);
// The same on a distribution function the caller keeps for several levels of one t, from a
// start of its own (a nearby root, say).
BoundedValue ExactNoncentrality(NoncentralCdfInDelta& cdf, ExtendedReal q,
                                const NoncentralityStart& start, const RunContext& context);
