#pragma once
// The exponential, logarithm and complementary error function from their series, in the
// arithmetic of long double alone, for a C library whose own long double functions are computed
// in double precision (see extended_math.h). They follow the C library's conventions at the ends
// of the range: exp overflows to infinity and underflows to zero, log(0) is minus infinity, log
// of a negative number NaN. Accuracy against 50-digit values:
// tests/core/distrib/series_math_test.cpp.

#include "distrib/extended_real.h"

// exp(x) = 2^k exp(r), |r| <= ln 2 / 2, with exp(r) = (exp(r / 2^8))^(2^8) and the Taylor series
// of exp(r / 2^8) to the 11th power (a truncation error below 1e-40).
ExtendedReal SeriesExp(ExtendedReal x);

// log(x) = k ln 2 + log(m), m in [sqrt(1/2), sqrt(2)), with log(m) = 2 atanh((m - 1) / (m + 1))
// summed until the terms no longer change the sum.
ExtendedReal SeriesLog(ExtendedReal x);

// log(1 + x) without the rounding of 1 + x: the atanh series of x itself near 0, otherwise the
// logarithm of 1 + x corrected by the part of x that the sum lost.
ExtendedReal SeriesLog1p(ExtendedReal x);

// erfc(x): 1 - erf(x) from erf's series of positive terms below 2, above it exp(-x^2) times the
// continued fraction of the upper tail (Lentz's method); erfc(-x) = 2 - erfc(x). The subtraction
// from 1 costs up to 2.3 digits just below 2: some 2e4 units of the last place, 4e-30 relative in
// the web build's 113-bit significand.
ExtendedReal SeriesErfc(ExtendedReal x);

// 10^exponent by repeated squaring: exact while the power fits the significand, otherwise one
// rounding per squaring.
ExtendedReal SeriesPowerOfTen(int exponent);
