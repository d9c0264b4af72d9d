/*
 * Evaluates the regularized incomplete beta function I_x(a, b) with a continued fraction, scaled
 * by x^a (1 - x)^b / B(a, b) built from three ln Gamma values. The caller may pass these ln Gamma
 * values in precomputed. Both public overloads first require finite arguments, then run Unguarded
 * inside Guarded. Guarded settles x outside (0, 1) and turns any std::exception into 1. Unguarded
 * applies the fraction either directly or to the mirrored problem I_x(a, b) = 1 - I_{1-x}(b, a).
 */
#include <cmath>
#include <exception>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"
#include "distrib/extended_real.h"
#include "distrib/special_functions.h"

namespace {

// Below the switch-over point (a + 1) / (a + b + 2) the fraction needs on the order of
// sqrt(max(a, b)) passes: some 50,000 for the shapes of a 2147483647-degree-of-freedom t. Far more
// means it is not converging.
constexpr ExtendedReal kMaxFractionPasses = 1.0E6L;

void CheckArguments(ExtendedReal x, ExtendedReal a, ExtendedReal b) {
  CheckFinite(x, "The argument of the incomplete beta function");
  CheckFinite(a, "The first shape of the incomplete beta function");
  CheckFinite(b, "The second shape of the incomplete beta function");
}

ExtendedReal Unguarded(ExtendedReal x, ExtendedReal a, ExtendedReal b,
                       const BetaLnGammas& lnGammas) {
  const ExtendedReal bt =
      Exp(lnGammas.sum + a * Ln(x) + b * Ln(1.0L - x) - lnGammas.a - lnGammas.b);
  if (x < (a + 1.0L) / (a + b + 2.0L)) {
    return RequireFinite(bt * BetaContinuedFraction(x, a, b) / a);
  }
  return RequireFinite(1.0L - bt * BetaContinuedFraction(1.0L - x, b, a) / b);
}

// Every failure inside the computation counts as full probability; the callers rely on that.
template <class Compute>
ExtendedReal Guarded(ExtendedReal x, Compute compute) {
  // x at or below 0 gives 0 and x at or above 1 gives 1, so Unguarded's Ln(x) and Ln(1 - x) only
  // ever see positive arguments.
  if (!(x > 0.0L)) return 0.0L;
  if (!(x < 1.0L)) return 1.0L;
  try {
    return compute();
  } catch (const std::exception&) {
    return 1.0L;
  }
}

}  // namespace

ExtendedReal IncompleteBeta(ExtendedReal x, ExtendedReal a, ExtendedReal b) {
  CheckArguments(x, a, b);
  return Guarded(x, [&] {
    return Unguarded(x, a, b, BetaLnGammas{LnGamma(a), LnGamma(b), LnGamma(a + b)});
  });
}

// lnGammas must hold ln Gamma of a, b and a + b in its fields a, b and sum, as the first overload
// builds them, or the prefactor is wrong.
ExtendedReal IncompleteBeta(ExtendedReal x, ExtendedReal a, ExtendedReal b,
                            const BetaLnGammas& lnGammas) {
  CheckArguments(x, a, b);
  return Guarded(x, [&] { return Unguarded(x, a, b, lnGammas); });
}

// Each pass applies one even step of the fraction (numerator m(b - m)x) and one odd step
// (numerator -(a + m)(a + b + m)x). It then divides everything by bpp, so the recurrences cannot
// overflow, and bz becomes exactly 1. The loop ends when az changes by less than kTolerance
// relative to itself.
ExtendedReal BetaContinuedFraction(ExtendedReal x, ExtendedReal a, ExtendedReal b) {
  ExtendedReal am = 1.0L;
  ExtendedReal bm = 1.0L;
  ExtendedReal az = 1.0L;
  const ExtendedReal qab = a + b;
  const ExtendedReal qap = a + 1.0L;
  const ExtendedReal qam = a - 1.0L;
  ExtendedReal bz = 1.0L - qab * x / qap;
  ExtendedReal m = 1.0L;
  ExtendedReal aold;
  do {
    const ExtendedReal twoM = 2.0L * m;
    ExtendedReal d = Divide(m * (b - m) * x, (qam + twoM) * (a + twoM));
    const ExtendedReal ap = az + d * am;
    const ExtendedReal bp = bz + d * bm;
    d = Divide(-(a + m) * (qab + m) * x, (a + twoM) * (qap + twoM));
    const ExtendedReal app = ap + d * az;
    const ExtendedReal bpp = bp + d * bz;
    aold = az;
    am = Divide(ap, bpp);
    bm = bp / bpp;
    az = RequireFinite(app / bpp);
    bz = 1.0L;
    m = m + 1.0L;
    // The exception reaches Guarded, which reports the value as 1.
    if (m > kMaxFractionPasses)
      throw EMathError("The incomplete beta function's continued fraction did not converge");
  } while (!(std::fabs(az - aold) < kTolerance * std::fabs(az)));
  return az;
}
