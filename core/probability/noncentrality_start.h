#pragma once

#include "distrib/extended_real.h"

// A first estimate of the non-centrality δ with P(T <= t | df, δ) = q, and of the slope of that
// probability in δ there, from the normal approximation
// P(T <= t) ~ Phi((t (1 - 1/(4 df)) - δ) / sigma), sigma^2 = 1 + t^2 / (2 df). Good to a few
// per cent of sigma for moderate df; a root finder's starting point, no more.
struct NoncentralityStart {
  ExtendedReal delta;
  ExtendedReal slope;  // d/dδ of P(T <= t), negative
};
NoncentralityStart ApproximateNoncentrality(ExtendedReal df, ExtendedReal t, ExtendedReal q);
