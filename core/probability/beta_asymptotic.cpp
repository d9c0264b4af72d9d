#include "probability/beta_asymptotic.h"

#include <array>
#include <cmath>
#include <limits>

#include "distrib/extended_math.h"
#include "distrib/math_error.h"
#include "probability/gamma_terms.h"

namespace {

constexpr ExtendedReal kEpsilon = std::numeric_limits<ExtendedReal>::epsilon();
constexpr ExtendedReal kInverseSqrtPi = 0.564189583547756286948079451560772586L;
constexpr ExtendedReal kB = 0.5L;
// The series' terms fall by a factor of order (ln x)^2 / 4 or 1 / t^2 each; for a of 100 or more
// a few dozen reach the extended epsilon.
constexpr int kMaxTerms = 50;
// Below this 1 - x, ln x is taken as log1p(-(1 - x)), which keeps its relative accuracy.
constexpr ExtendedReal kLog1pBelow = 0.35L;
// Roundings of order 1 in the value, and per unit of u (the exponential's and erfc's argument,
// whose own relative rounding they magnify).
constexpr ExtendedReal kRoundings = 64.0L;
constexpr ExtendedReal kRoundingsPerU = 4.0L;

// (2m + 1)! for m = 0 .. kMaxTerms - 1.
std::array<ExtendedReal, kMaxTerms> OddFactorials() {
  std::array<ExtendedReal, kMaxTerms> f{1.0L};
  for (int m = 1; m < kMaxTerms; ++m) f[m] = f[m - 1] * (2.0L * m) * (2.0L * m + 1.0L);
  return f;
}

}  // namespace

BetaHalfShape IncompleteBetaHalfShapeLargeA(ExtendedReal x, ExtendedReal xComplement,
                                            ExtendedReal a) {
  if (xComplement == 0.0L) return {1.0L, 0.0L};
  static const std::array<ExtendedReal, kMaxTerms> oddFactorial = OddFactorials();
  // Equation 9.1: t = a + (b - 1)/2 and u = -t ln x.
  const ExtendedReal bMinusOne = kB - 1.0L;
  const ExtendedReal t = a + bMinusOne / 2.0L;
  const ExtendedReal lnX = xComplement < kLog1pBelow ? ExtendedLog1p(-xComplement) : ExtendedLog(x);
  const ExtendedReal u = -t * lnX;
  // Equation 9.2: h = u^b e^-u / Gamma(b), and the prefix Gamma(a + b) / (Gamma(a) t^b) h.
  const ExtendedReal h = std::sqrt(u) * ExtendedExp(-u) * kInverseSqrtPi;
  if (!(h > 0.0L)) return {0.0L, std::numeric_limits<ExtendedReal>::denorm_min()};
  const ExtendedReal prefix = h * ExtendedExp(-LnGammaRatioHalf(a - 1.0L)) / std::sqrt(t);
  // Equation 9.6 starts J from Q(b, u) / h; Q(1/2, u) = erfc(sqrt u).
  ExtendedReal j = ExtendedErfc(std::sqrt(u)) / h;
  ExtendedReal sum = prefix * j;
  const ExtendedReal halfLnXSquared = (lnX / 2.0L) * (lnX / 2.0L);
  const ExtendedReal fourTSquared = 4.0L * t * t;
  ExtendedReal power = 1.0L;  // (ln x / 2)^(2(n - 1))
  ExtendedReal shape = kB;    // b + 2(n - 1)
  std::array<ExtendedReal, kMaxTerms> p{1.0L};
  for (int n = 1; n < kMaxTerms; ++n) {
    // Equation 9.4: p_n from the ones before it.
    ExtendedReal pn = 0.0L;
    for (int m = 1; m < n; ++m) pn += (m * kB - n) * p[n - m] / oddFactorial[m];
    p[n] = pn / n + bMinusOne / oddFactorial[n];
    // Equation 9.6: J_n from J_(n-1).
    j = (shape * (shape + 1.0L) * j + (u + shape + 1.0L) * power) / fourTSquared;
    power *= halfLnXSquared;
    shape += 2.0L;
    const ExtendedReal term = prefix * p[n] * j;
    sum += term;
    if (std::fabs(term) < kEpsilon * std::fabs(sum)) {
      return {sum, kEpsilon * (kRoundings + kRoundingsPerU * u) * sum};
    }
  }
  throw EMathError("The incomplete beta's asymptotic series did not converge");
}
