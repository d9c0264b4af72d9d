#pragma once

#include "distrib/extended_real.h"

// I_x(a, 1/2) for a large (Student's t tail with many degrees of freedom), by the asymptotic
// expansion in incomplete gamma functions of A. R. DiDonato and A. H. Morris, "Algorithm 708:
// Significant digit computation of the incomplete beta function ratios", ACM Transactions on
// Mathematical Software 18 (1992), equations 9 to 9.6. Where a is large and x near 1 the
// continued fraction loses digits pass by pass (1e-12 at a = 5e7); this series keeps them. x and
// 1 - x are both given; the error bound covers the roundings of the exponential and of erfc,
// which grow with u = -(a - 1/4) ln x.
struct BetaHalfShape {
  ExtendedReal value;
  ExtendedReal error;  // |value - I_x(a, 1/2)| is at most this
};
// Holds for a at least kAsymptoticShapeFrom.
inline constexpr ExtendedReal kAsymptoticShapeFrom = 100.0L;
BetaHalfShape IncompleteBetaHalfShapeLargeA(ExtendedReal x, ExtendedReal xComplement,
                                            ExtendedReal a);
