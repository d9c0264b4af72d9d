#include "probability/beta_fraction.h"

#include <cmath>
#include <limits>

#include "distrib/extended_math.h"
#include "distrib/math_error.h"
#include "probability/gamma_terms.h"

namespace {

constexpr ExtendedReal kEpsilon = std::numeric_limits<ExtendedReal>::epsilon();
// Stands in for a zero denominator in the modified Lentz method.
constexpr ExtendedReal kTiny = 1.0e-4000L;
// The fraction needs of the order of sqrt(max(a, b)) passes near the mean and fewer elsewhere;
// this many more means it is not converging.
constexpr ExtendedReal kPassesPerRootShape = 40.0L;
constexpr ExtendedReal kMinimumPasses = 200.0L;

ExtendedReal NonZero(ExtendedReal x) { return std::fabs(x) < kTiny ? kTiny : x; }

// The continued fraction of I_x(a, b) x^-a (1 - x)^-b a B(a, b), even and odd steps together,
// by the modified Lentz method.
ExtendedReal BetaContinuedFraction(ExtendedReal x, ExtendedReal a, ExtendedReal b) {
  const ExtendedReal sum = a + b;
  ExtendedReal c = 1.0L;
  ExtendedReal d = 1.0L / NonZero(1.0L - sum * x / (a + 1.0L));
  ExtendedReal h = d;
  const ExtendedReal maxPasses = kMinimumPasses + kPassesPerRootShape * std::sqrt(sum);
  for (ExtendedReal m = 1.0L; m <= maxPasses; m += 1.0L) {
    const ExtendedReal twoM = 2.0L * m;
    ExtendedReal aa = m * (b - m) * x / ((a + twoM - 1.0L) * (a + twoM));
    d = 1.0L / NonZero(1.0L + aa * d);
    c = NonZero(1.0L + aa / c);
    h *= d * c;
    aa = -(a + m) * (sum + m) * x / ((a + twoM) * (a + twoM + 1.0L));
    d = 1.0L / NonZero(1.0L + aa * d);
    c = NonZero(1.0L + aa / c);
    const ExtendedReal change = d * c;
    h *= change;
    if (std::fabs(change - 1.0L) < kEpsilon) return h;
  }
  throw EMathError("The incomplete beta continued fraction did not converge");
}

}  // namespace

BetaWithStep IncompleteBetaWithStep(ExtendedReal y, ExtendedReal yComplement, ExtendedReal a,
                                    ExtendedReal b) {
  const ExtendedReal power = ExtendedExp(LnBetaPowerTerm(y, yComplement, a, b));
  const ExtendedReal step = power / a;
  if (y < (a + 1.0L) / (a + b + 2.0L)) return {step * BetaContinuedFraction(y, a, b), step};
  return {1.0L - power / b * BetaContinuedFraction(yComplement, b, a), step};
}
