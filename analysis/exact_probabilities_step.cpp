#include "analysis/exact_probabilities_step.h"

#include <cmath>
#include <optional>
#include <vector>

#include "analysis/limit_levels.h"
#include "distrib/math_error.h"
#include "probability/bounded_arithmetic.h"
#include "probability/exact_probabilities.h"

namespace {

constexpr ExtendedReal kPercent = 100;
// The default search returns a midpoint within 2^-20 of its bracket's root, and its normal
// integral is good to a relative 1e-6: what a value falling back on them can be off by.
const ExtendedReal kDefaultDeltaError = std::ldexp(1.0L, -20);
constexpr ExtendedReal kDefaultPercentError = 1.0e-6L * kPercent;

// The roots behind the limits, solved once per observed value and level. The default limits,
// already within 1e-6, are the starting points, and the distribution functions of the two
// observed values (one and the same when the discrepancy is negative) keep their tables from one
// level to the next.
class ExactRoots {
 public:
  ExactRoots(ExtendedReal df, const ObservedValues& observed, const RunContext& context)
      : Df(df),
        Observed(observed),
        Context(context),
        EffectCdf(df, observed.c),
        PercentCdf(df, observed.cdivtheta) {}

  // The root for the Z-OP limit at level, from the default limit.
  std::optional<BoundedValue> Effect(ExtendedReal level, ExtendedReal defaultLimit) {
    return Solve(EffectCdf, Observed.c, level, defaultLimit / Observed.sqrtTheta);
  }

  // The root for a percentage limit at level. Its observed value is -|c|: with a negative
  // discrepancy the Z-OP root of the nearest level starts it, otherwise the mirror image of the
  // opposite one, as F(t; delta) = 1 - F(-t; -delta).
  std::optional<BoundedValue> Percentage(ExtendedReal level, ExtendedReal effectRootAtLevel,
                                         ExtendedReal effectRootOpposite) {
    const ExtendedReal start =
        Observed.c == Observed.cdivtheta ? effectRootAtLevel : -effectRootOpposite;
    return Solve(Observed.c == Observed.cdivtheta ? EffectCdf : PercentCdf, Observed.cdivtheta,
                 level, start);
  }

 private:
  struct Solved {
    ExtendedReal t;
    ExtendedReal level;
    BoundedValue root;
  };

  std::optional<BoundedValue> Solve(NoncentralCdfInDelta& cdf, ExtendedReal t, ExtendedReal level,
                                    ExtendedReal start) {
    for (const Solved& s : Done) {
      if (s.t == t && s.level == level) return s.root;
    }
    try {
      const NoncentralityStart from{start, ApproximateNoncentrality(Df, t, level).slope};
      const BoundedValue root = ExactNoncentrality(cdf, level, from, Context);
      Done.push_back({t, level, root});
      return root;
    } catch (const EMathError&) {
      return std::nullopt;
    }
  }

  ExtendedReal Df;
  ObservedValues Observed;
  const RunContext& Context;
  NoncentralCdfInDelta EffectCdf;
  NoncentralCdfInDelta PercentCdf;
  std::vector<Solved> Done;
};

// 100 Phi(sqrt(theta) delta) and its error; without a root, the default value and its error.
BoundedValue PercentageBelow(const std::optional<BoundedValue>& delta, ExtendedReal sqrtTheta,
                             ExtendedReal defaultValue) {
  if (!delta) return {defaultValue, kDefaultPercentError + kPercent * kDefaultDeltaError};
  return PercentBelow(ScaledBound(*delta, sqrtTheta));
}

// sqrt(theta) delta and its error; without a root, the default value and its error.
BoundedValue EffectSize(const std::optional<BoundedValue>& delta, ExtendedReal sqrtTheta,
                        ExtendedReal defaultValue) {
  if (!delta) return {defaultValue, sqrtTheta * kDefaultDeltaError};
  return ScaledBound(*delta, sqrtTheta);
}

}  // namespace

void ComputeExactly(CaseResults& res, LimitsChoice limits, const ObservedValues& observed,
                    const RunContext& context) {
  ExactErrors errors;
  const BoundedValue tail = StudentTUpperTail(res.df, std::fabs(res.tDiscrepancy));
  res.pOneTailed = tail.value;
  res.pTwoTailed = 2 * tail.value;
  const BoundedValue pct = ScaledBound(tail, kPercent);
  res.pct = pct.value;
  errors.pOneTailed = tail.error;
  errors.pTwoTailed = 2 * tail.error;
  errors.pct = pct.error;

  ExactRoots roots(res.df, observed, context);
  const ExtendedReal sqrtTheta = observed.sqrtTheta;
  const LimitLevels effectLevels = EffectSizeLevels(limits);
  const std::optional<BoundedValue> effectLower = roots.Effect(effectLevels.lower, res.zLower);
  const std::optional<BoundedValue> effectUpper = roots.Effect(effectLevels.upper, res.zUpper);
  const ExtendedReal rootLower = effectLower ? effectLower->value : res.zLower / sqrtTheta;
  const ExtendedReal rootUpper = effectUpper ? effectUpper->value : res.zUpper / sqrtTheta;

  const LimitLevels percentLevels = PercentageLevels(limits);
  if (res.pctLower) {
    const BoundedValue lower = PercentageBelow(
        roots.Percentage(percentLevels.lower, rootLower, rootUpper), sqrtTheta, *res.pctLower);
    res.pctLower = lower.value;
    errors.pctLower = lower.error;
  }
  if (res.pctUpper) {
    const BoundedValue upper = PercentageBelow(
        roots.Percentage(percentLevels.upper, rootUpper, rootLower), sqrtTheta, *res.pctUpper);
    res.pctUpper = upper.value;
    errors.pctUpper = upper.error;
  }
  const BoundedValue zLower = EffectSize(effectLower, sqrtTheta, res.zLower);
  const BoundedValue zUpper = EffectSize(effectUpper, sqrtTheta, res.zUpper);
  res.zLower = zLower.value;
  res.zUpper = zUpper.value;
  errors.zLower = zLower.error;
  errors.zUpper = zUpper.error;
  res.exact = errors;
}
