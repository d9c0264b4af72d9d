#pragma once

// The non-centrality search that decides every bracketing and bisection step by comparing t with
// a full non-central t quantile: the reference that FindNoncentrality, which decides its steps on
// the distribution function, must reproduce bit for bit, exceptions and messages included.
long double ReferenceFindNoncentrality(long double df, long double t, long double q);
