#include "probability/beta_fraction.h"

#include <cmath>
#include <limits>

#include "distrib/extended_math.h"
#include "distrib/math_error.h"
#include "probability/gamma_terms.h"

namespace {

constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
// Stands in for a zero denominator in the modified Lentz method.
constexpr long double kTiny = 1.0e-4000L;
// The fraction needs of the order of sqrt(max(a, b)) passes near the mean and fewer elsewhere;
// this many more means it is not converging.
constexpr long double kPassesPerRootShape = 40.0L;
constexpr long double kMinimumPasses = 200.0L;

long double NonZero(long double x) { return std::fabs(x) < kTiny ? kTiny : x; }

// The continued fraction of I_x(a, b) x^-a (1 - x)^-b a B(a, b), even and odd steps together,
// by the modified Lentz method.
long double BetaContinuedFraction(long double x, long double a, long double b) {
  const long double sum = a + b;
  long double c = 1.0L;
  long double d = 1.0L / NonZero(1.0L - sum * x / (a + 1.0L));
  long double h = d;
  const long double maxPasses = kMinimumPasses + kPassesPerRootShape * std::sqrt(sum);
  for (long double m = 1.0L; m <= maxPasses; m += 1.0L) {
    const long double twoM = 2.0L * m;
    long double aa = m * (b - m) * x / ((a + twoM - 1.0L) * (a + twoM));
    d = 1.0L / NonZero(1.0L + aa * d);
    c = NonZero(1.0L + aa / c);
    h *= d * c;
    aa = -(a + m) * (sum + m) * x / ((a + twoM) * (a + twoM + 1.0L));
    d = 1.0L / NonZero(1.0L + aa * d);
    c = NonZero(1.0L + aa / c);
    const long double change = d * c;
    h *= change;
    if (std::fabs(change - 1.0L) < kEpsilon) return h;
  }
  throw EMathError("The incomplete beta continued fraction did not converge");
}

}  // namespace

BetaWithStep IncompleteBetaWithStep(long double y, long double yComplement, long double a,
                                    long double b) {
  const long double power = ExtendedExp(LnBetaPowerTerm(y, yComplement, a, b));
  const long double step = power / a;
  if (y < (a + 1.0L) / (a + b + 2.0L)) return {step * BetaContinuedFraction(y, a, b), step};
  return {1.0L - power / b * BetaContinuedFraction(yComplement, b, a), step};
}
