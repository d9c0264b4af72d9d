#pragma once
// Logarithms of the gamma-function products behind Poisson weights and incomplete beta
// functions, written so that their error does not grow with the size of the arguments. Taking
// ln Gamma of each argument and subtracting loses about |ln Gamma| times the long double epsilon,
// some 1e-10 relative for an argument near 1e8; here the large parts cancel analytically and
// what is left is of the order of 1. Everything is in the extended real and reentrant.

#include "distrib/extended_real.h"

// ln Gamma(x) - ((x - 1/2) ln x - x + ln(2 pi) / 2), the remainder of Stirling's formula; x > 0.
ExtendedReal StirlingRemainder(ExtendedReal x);

// ln(e^-lambda lambda^k / k!) for a whole k >= 0 and lambda > 0.
ExtendedReal LnPoissonWeight(ExtendedReal k, ExtendedReal lambda);

// ln(Gamma(k + 1) / Gamma(k + 3/2)) for k >= 0.
ExtendedReal LnGammaRatioHalf(ExtendedReal k);

// ln(y^a (1 - y)^b / B(a, b)) for a, b > 0, with y and 1 - y both given so that neither loses
// digits to the other.
ExtendedReal LnBetaPowerTerm(ExtendedReal y, ExtendedReal yComplement, ExtendedReal a,
                             ExtendedReal b);
