#pragma once

#include <cstdint>

#include "distrib/extended_real.h"
#include "distrib/special_functions.h"

// exp(ln) where it is finite; an infinite value marks a product to be taken through
// logarithms.
struct ExpFactor {
  ExtendedReal ln;
  ExtendedReal value;
};

// The part of the non-central t's Poisson-weighted sums that depends on nu and delta alone:
// the Poisson mean and summation range, the weights at the starting index k and the ln Gamma
// values of the incomplete beta functions there. Derived once per SetParameters, so that a
// quantile search, which evaluates both sums some twenty times for one (nu, delta), does not
// repeat them; the values are those each evaluation would compute, bit for bit.
struct PoissonSeries {
  ExtendedReal d;       // |delta|: the sums are taken for a non-negative non-centrality
  ExtendedReal lambda;  // Poisson mean delta^2 / 2
  ExtendedReal lnLambda;
  ExtendedReal h;                // nu / 2
  std::int32_t k;                // starting index, the Poisson mode
  std::int32_t kMin;             // lowest index summed, eight standard deviations below lambda
  ExtendedReal lowerTail;        // Phi(-d), the standard normal probability below -d
  ExtendedReal poissonWeight;    // e^-lambda lambda^k / k!
  ExtendedReal companionWeight;  // e^-lambda lambda^k / (sqrt 2 Gamma(k + 3/2))
  BetaLnGammas halfShape;        // ln Gamma of k + 1/2, h and k + 1/2 + h
  BetaLnGammas wholeShape;       // ln Gamma of k + 1, h and k + 1 + h
  // Gamma-function ratios of the start terms: ga and gb of the distribution function,
  // A and B of the density.
  ExpFactor gaFactor;  // Gamma(k + 1/2 + h) / (Gamma(k + 3/2) Gamma(h))
  ExpFactor gbFactor;  // Gamma(k + 1 + h) / (Gamma(k + 2) Gamma(h))
  ExpFactor aFactor;   // Gamma(k + 1/2 + h) / (Gamma(k + 1/2) Gamma(h))
  ExpFactor bFactor;   // Gamma(k + 1 + h) / (Gamma(k + 1) Gamma(h))
};

// The indices are 32-bit integers, so lambda must stay below 2147483647 (|delta| below about
// 65536).
bool PoissonMeanFits(ExtendedReal delta);

// Requires a delta that is not nearly 0 and for which PoissonMeanFits holds.
PoissonSeries MakePoissonSeries(ExtendedReal nu, ExtendedReal delta);
