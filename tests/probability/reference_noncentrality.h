#pragma once

// The non-centrality search as it was before it decided its steps on the distribution function:
// every bracketing and bisection step compares t with a full non-central t quantile. Kept
// verbatim as the reference that FindNoncentrality must reproduce bit for bit, exceptions and
// messages included.
long double ReferenceFindNoncentrality(long double df, long double t, long double q);
