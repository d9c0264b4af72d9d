/*
 * Computes the regularized incomplete beta function I_x(a, b) from a continued fraction. Arguments
 * must be finite; then Guarded returns 0 for x <= 0, 1 for x >= 1 and 1 for any exception in
 * between. Unguarded multiplies a prefactor by the fraction, evaluated directly or through I_x(a,
 * b) = 1 - I_{1-x}(b, a). The overload taking BetaLnGammas lets a caller reuse ln Gamma of a, b
 * and a + b across calls.
 */
#include <cmath>
#include <exception>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"
#include "distrib/special_functions.h"

namespace {

// Below the switch-over point (a + 1) / (a + b + 2) the fraction needs on the order of
// sqrt(max(a, b)) passes: some 50,000 for the shapes of a 2147483647-degree-of-freedom t. Far more
// means it is not converging.
constexpr long double kMaxFractionPasses = 1.0E6L;

void CheckArguments(long double x, long double a, long double b) {
  CheckFinite(x, "The argument of the incomplete beta function");
  CheckFinite(a, "The first shape of the incomplete beta function");
  CheckFinite(b, "The second shape of the incomplete beta function");
}

long double Unguarded(long double x, long double a, long double b, const BetaLnGammas& lnGammas) {
  // bt is x^a (1 - x)^b / B(a, b), formed in logs so that large shapes do not overflow before Exp.
  const long double bt = Exp(lnGammas.sum + a * Ln(x) + b * Ln(1.0L - x) - lnGammas.a - lnGammas.b);
  // Below the switch-over point the fraction converges quickly as it stands; above it the shapes
  // swap. With a = 2, b = 3 the point is 3/7, so x = 0.3 is computed directly while x = 0.6
  // becomes 1 - bt * CF(0.4, 3, 2) / 3.
  if (x < (a + 1.0L) / (a + b + 2.0L)) {
    return RequireFinite(bt * BetaContinuedFraction(x, a, b) / a);
  }
  return RequireFinite(1.0L - bt * BetaContinuedFraction(1.0L - x, b, a) / b);
}

// Every failure inside the computation counts as full probability; the callers rely on that.
template <class Compute>
long double Guarded(long double x, Compute compute) {
  // Both ends are exact, I_0 = 0 and I_1 = 1, so Ln(0) in Unguarded is never reached.
  if (!(x > 0.0L)) return 0.0L;
  if (!(x < 1.0L)) return 1.0L;
  try {
    return compute();
  } catch (const std::exception&) {
    return 1.0L;
  }
}

}  // namespace

long double IncompleteBeta(long double x, long double a, long double b) {
  CheckArguments(x, a, b);
  return Guarded(x, [&] {
    return Unguarded(x, a, b, BetaLnGammas{LnGamma(a), LnGamma(b), LnGamma(a + b)});
  });
}

long double IncompleteBeta(long double x, long double a, long double b,
                           const BetaLnGammas& lnGammas) {
  CheckArguments(x, a, b);
  return Guarded(x, [&] { return Unguarded(x, a, b, lnGammas); });
}

// Each pass adds one even and one odd step of the fraction, with d as their coefficients. Dividing
// every term by bpp renormalizes, which is why bz resets to 1 and the values stay bounded. The
// loop ends once az changes by less than kTolerance relative to itself.
long double BetaContinuedFraction(long double x, long double a, long double b) {
  long double am = 1.0L;
  long double bm = 1.0L;
  long double az = 1.0L;
  const long double qab = a + b;
  const long double qap = a + 1.0L;
  const long double qam = a - 1.0L;
  long double bz = 1.0L - qab * x / qap;
  long double m = 1.0L;
  long double aold;
  do {
    const long double twoM = 2.0L * m;
    long double d = Divide(m * (b - m) * x, (qam + twoM) * (a + twoM));
    const long double ap = az + d * am;
    const long double bp = bz + d * bm;
    d = Divide(-(a + m) * (qab + m) * x, (a + twoM) * (qap + twoM));
    const long double app = ap + d * az;
    const long double bpp = bp + d * bz;
    aold = az;
    am = Divide(ap, bpp);
    bm = bp / bpp;
    az = RequireFinite(app / bpp);
    bz = 1.0L;
    m = m + 1.0L;
    // Non-convergence throws, and Guarded turns that into 1.
    if (m > kMaxFractionPasses)
      throw EMathError("The incomplete beta function's continued fraction did not converge");
  } while (!(std::fabs(az - aold) < kTolerance * std::fabs(az)));
  return az;
}
