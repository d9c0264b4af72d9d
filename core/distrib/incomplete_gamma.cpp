#include <cmath>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"
#include "distrib/extended_real.h"
#include "distrib/special_functions.h"

namespace {

// The series stops after this many terms beyond the first even if it has not converged; the
// series is only used below x = a + 1, where it converges well before.
constexpr int kMaxSeriesTerms = 100;
// The continued fraction is used from x = a + 1 on, where it needs on the order of sqrt(a) passes:
// some 50,000 at the largest a accepted (2147483647). Far more means it is not converging.
constexpr ExtendedReal kMaxFractionPasses = 1.0E6L;

// exp(-x + a ln x - ln Gamma(a)): the common factor of both halves.
ExtendedReal GammaPrefactor(ExtendedReal x, ExtendedReal a) {
  return Exp(-x + a * Ln(x) - LnGamma(a));
}

}  // namespace

ExtendedReal IncompleteGamma(ExtendedReal x, ExtendedReal a) {
  CheckLimit(kAtLeastLower, x, 0.0L);
  CheckCondition(x > kInfinity, kArgumentTooLarge);
  CheckLimit(kParameter1AboveLower, a, 0.0L);
  CheckCondition(a > kInfinity, kArgumentTooLarge);
  if (x >= a + 1.0L) return 1.0L - GammaContinuedFraction(x, a);
  return GammaSeries(x, a);
}

ExtendedReal GammaSeries(ExtendedReal x, ExtendedReal a) {
  if (NearlyEqual(x, 0.0L)) return 0.0L;
  ExtendedReal ap = a;
  ExtendedReal term = Divide(1.0L, a);
  ExtendedReal sum = term;
  int n = 1;
  do {
    ap = ap + 1.0L;
    term = term * x / ap;
    sum = sum + term;
    n = n + 1;
  } while (!(std::fabs(term) < std::fabs(sum) * kTolerance || n > kMaxSeriesTerms));
  return RequireFinite(sum * GammaPrefactor(x, a));
}

// Continued fraction for Q(a, x) by the three-term recurrences, renormalised every pass.
ExtendedReal GammaContinuedFraction(ExtendedReal x, ExtendedReal a) {
  ExtendedReal g = 0.0L;
  ExtendedReal gold = 1.0L;
  ExtendedReal a0 = 1.0L;
  ExtendedReal a1 = x;
  ExtendedReal b0 = 0.0L;
  ExtendedReal b1 = 1.0L;
  ExtendedReal fac = 1.0L;
  ExtendedReal n = 1.0L;
  ExtendedReal change;
  do {
    const ExtendedReal an = n - a;
    a0 = (a1 + a0 * an) * fac;
    b0 = (b1 + b0 * an) * fac;
    const ExtendedReal anf = n * fac;
    a1 = x * a0 + anf * a1;
    b1 = x * b0 + anf * b1;
    if (a1 != 0.0L) {
      gold = g;
      fac = 1.0L / a1;
      g = b1 * fac;
    }
    n = n + 1.0L;
    // A NaN here would never pass the test below; stop on it instead of looping.
    change = RequireFinite(Divide(g - gold, g));
    if (n > kMaxFractionPasses)
      throw EMathError("The incomplete gamma function's continued fraction did not converge");
  } while (!(std::fabs(change) < kTolerance));
  return RequireFinite(GammaPrefactor(x, a) * g);
}
