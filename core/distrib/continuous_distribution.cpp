#include "distrib/continuous_distribution.h"

#include <cmath>

#include "distrib/argument_checks.h"
#include "distrib/argument_error.h"
#include "distrib/math_error.h"

namespace {

// Each expansion step puts the moving end this many times as far from the centre.
constexpr ExtendedReal kExpansionFactor = 8.0L;
// Half-width of the first bracket, in standard deviations, and without a variance.
constexpr ExtendedReal kDeviationsPerHalfWidth = 2.0L;
constexpr ExtendedReal kHalfWidthWithoutVariance = 8.0L;
// The search halves the bracket at least every other pass, so it ends within about 150 passes
// on any bracket the support allows; far more passes only happen when the distribution function
// misbehaves, and then the search stops with an error instead of running forever.
constexpr int kMaxSearchPasses = 10000;

}  // namespace

ExtendedReal tContinuous_distribution::SearchStep(ExtendedReal x) {
  if (StepHook) StepHook();
  return CumulativeProbability(x);
}

ExtendedReal tContinuous_distribution::Quantile(const ExtendedReal& p) {
  return Search(p, nullptr);
}

ExtendedReal tContinuous_distribution::QuantileSeenFrom(const ExtendedReal& p, ExtendedReal probe) {
  return Search(p, &probe);
}

ExtendedReal tContinuous_distribution::Search(const ExtendedReal& p, const ExtendedReal* probe) {
  CheckLimit(kAtLeastLower, p, 0.0L);
  if (NearlyEqual(0.0L, p)) return SupportLower;
  CheckLimit(kAtMostUpper, p, 1.0L);
  if (NearlyEqual(1.0L, p)) return SupportUpper;

  const ExtendedReal m = HasMean() ? Mean() : (SupportLower + SupportUpper) / 2.0L;
  const ExtendedReal s =
      HasVariance() ? kDeviationsPerHalfWidth * StandardDeviation() : kHalfWidthWithoutVariance;
  ExtendedReal hi = SupportUpper;
  if (hi > m + s) hi = m + s;
  ExtendedReal lo = SupportLower;
  if (lo < m - s) lo = m - s;

  // When the distribution function falls short of p even at the end of the support (a heavy
  // tail, or rounding), no bracket exists; say so rather than grow the bracket forever.
  bool raised = false;
  while (SearchStep(hi) < p) {
    if (hi >= SupportUpper)
      throw EArgumentError("The probability lies beyond the support's upper end");
    lo = hi;
    hi = m + kExpansionFactor * (hi - m);
    if (hi > SupportUpper) hi = SupportUpper;
    raised = true;
  }
  // Once the upper end has moved, the lower one is an end already passed and lies below p. The
  // width of the bracket cannot tell this: far from zero, (m + s) - (m - s) rounds away from 2s.
  if (!raised) {
    while (SearchStep(lo) > p) {
      if (lo <= SupportLower)
        throw EArgumentError("The probability lies beyond the support's lower end");
      hi = lo;
      lo = m + kExpansionFactor * (lo - m);
      if (lo < SupportLower) lo = SupportLower;
    }
  }

  // Every iterate lies in [lo, hi] (a Newton step is taken only when it moves less than half the
  // bracket from an end) and each pass moves an end to it, so the result lies in every bracket.
  const auto probeOutside = [&] { return probe && (*probe < lo || *probe > hi); };
  const auto endNearProbe = [&] { return *probe < lo ? lo : hi; };
  if (probeOutside()) return endNearProbe();
  ExtendedReal x = (lo + hi) / 2.0L;
  ExtendedReal prev;
  int passes = 0;
  do {
    if (++passes > kMaxSearchPasses) throw EMathError("The quantile search did not converge");
    const ExtendedReal f = SearchStep(x) - p;
    prev = x;
    if (f <= 0.0L) lo = x;
    if (f >= 0.0L) hi = x;
    if (probeOutside()) return endNearProbe();
    const ExtendedReal d = Density(x);
    if ((hi - lo) * d > std::fabs(2.0L * f)) {
      x = x - f / d;
    } else {
      x = (lo + hi) / 2.0L;
    }
  } while (!(std::fabs(x - prev) < kTolerance));
  return x;
}
