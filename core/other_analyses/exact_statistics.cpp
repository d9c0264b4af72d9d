#include "other_analyses/exact_statistics.h"

#include <cmath>
#include <limits>

#include "analysis/limit_levels.h"
#include "probability/bounded_arithmetic.h"
#include "probability/noncentral_cdf_in_delta.h"
#include "probability/noncentrality_start.h"

namespace {

constexpr ExtendedReal kPercent = 100;
constexpr ExtendedReal kEpsilon = std::numeric_limits<ExtendedReal>::epsilon();

BoundedValue Negated(const BoundedValue& x) { return {-x.value, x.error}; }

// 1 - x, with the rounding of the subtraction.
BoundedValue Complement(const BoundedValue& x) {
  const ExtendedReal value = 1.0L - x.value;
  return {value, x.error + kEpsilon};
}

// P(T > |t|); at t = 0 exactly one half, which the incomplete beta need not be asked for.
BoundedValue TailBeyond(ExtendedReal df, ExtendedReal t) {
  if (t == 0) return {0.5L, 0};
  return StudentTUpperTail(df, std::fabs(t));
}

}  // namespace

Tail TailOf(ExtendedReal t) { return t < 0 ? Tail::Lower : Tail::Upper; }

void SetProbabilities(SingleCaseResults& res, Tail tail) {
  BoundedValue beyond = TailBeyond(res.df, res.t);
  beyond.error += TailErrorFromT(res.df, res.t, res.errors.t);
  res.pTwoTailed = {2 * beyond.value, 2 * beyond.error};
  res.pOneTailed = TailOf(res.t) == tail ? beyond : Complement(beyond);
  res.pct = ScaledBound(res.pOneTailed, kPercent);
}

LimitRoots FindLimitRoots(ExtendedReal df, const BoundedValue& observed, LimitsChoice limits,
                          const RunContext& context) {
  const ExtendedReal c = observed.value;
  // The effect size and the percentage come from the same roots here, so one pair of levels
  // serves both: the extended values nearest the decimals.
  const LimitLevels levels = PercentageLevels(limits);
  // One distribution function for both levels, so the second search finds its table ready.
  NoncentralCdfInDelta cdf(df, c);
  const auto root = [&](ExtendedReal level) {
    const BoundedValue root =
        ExactNoncentrality(cdf, level, ApproximateNoncentrality(df, c, level), context);
    return WithObservedError(root, df, c, observed.error);
  };
  const BoundedValue lower = root(levels.lower);
  return {lower, root(levels.upper)};
}

void SetLimits(SingleCaseResults& res, const LimitRoots& roots, const BoundedValue& scale,
               LimitsChoice limits, Tail tail) {
  const BoundedValue lower = ScaledBound(roots.lower, scale);
  const BoundedValue upper = ScaledBound(roots.upper, scale);
  const bool reportsLower = limits != LimitsChoice::OneSidedUpper;
  const bool reportsUpper = limits != LimitsChoice::OneSidedLower;
  if (reportsLower) res.effectLower = lower;
  if (reportsUpper) res.effectUpper = upper;
  // Above the case the percentage falls as the effect size grows, so the ends change places.
  const BoundedValue pctLower =
      tail == Tail::Lower ? PercentBelow(lower) : PercentBelow(Negated(upper));
  const BoundedValue pctUpper =
      tail == Tail::Lower ? PercentBelow(upper) : PercentBelow(Negated(lower));
  if (reportsLower) res.pctLower = pctLower;
  if (reportsUpper) res.pctUpper = pctUpper;
}
