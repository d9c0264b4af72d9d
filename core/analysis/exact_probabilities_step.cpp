#include "analysis/exact_probabilities_step.h"

#include <cmath>
#include <optional>
#include <vector>

#include "analysis/limit_levels.h"
#include "distrib/argument_error.h"
#include "distrib/math_error.h"
#include "probability/bounded_arithmetic.h"
#include "probability/exact_probabilities.h"
#include "probability/noncentrality.h"

namespace {

constexpr ExtendedReal kPercent = 100;
// The default search returns a midpoint within 2^-20 of its bracket's root: what a limit falling
// back on it can be off by.
const ExtendedReal kDefaultDeltaError = std::ldexp(1.0L, -20);
// The roots behind the limits, solved once per observed value and level from the normal
// approximation. The observed values are c and -|c|, so the distribution functions at the two
// (one and the same when the discrepancy is negative) share their table, which they keep from
// one level to the next; the default searches that check a root run on it too.
class ExactRoots {
 public:
  ExactRoots(ExtendedReal df, const ObservedValues& observed, const RunContext& context)
      : Df(df),
        Observed(observed),
        Context(context),
        EffectCdf(df, observed.c),
        PercentCdf(EffectCdf, observed.cdivtheta) {}

  // The root for the Z-OP limit at level.
  std::optional<BoundedValue> Effect(ExtendedReal level) {
    return Solve(EffectCdf, Observed.c, level,
                 ApproximateNoncentrality(Df, Observed.c, level).delta);
  }

  // The root for a percentage limit at level. Its observed value is -|c|: with a negative
  // discrepancy the Z-OP root of the nearest level starts it, otherwise the mirror image of the
  // opposite one, as F(t; delta) = 1 - F(-t; -delta).
  std::optional<BoundedValue> Percentage(ExtendedReal level,
                                         const std::optional<BoundedValue>& effectRootAtLevel,
                                         const std::optional<BoundedValue>& effectRootOpposite) {
    const bool shared = Observed.c == Observed.cdivtheta;
    const std::optional<BoundedValue>& nearby = shared ? effectRootAtLevel : effectRootOpposite;
    const ExtendedReal start = !nearby
                                   ? ApproximateNoncentrality(Df, Observed.cdivtheta, level).delta
                               : shared ? nearby->value
                                        : -nearby->value;
    return Solve(shared ? EffectCdf : PercentCdf, Observed.cdivtheta, level, start);
  }

  // A limit's root, after as much of the default search as tells whether the default mode would
  // reject the case (it raises then, and so does this); where no exact root was found the search's
  // result stands in, with its bisection's width as the error. A search already run for the same
  // t and level is not run again.
  BoundedValue Checked(const std::optional<BoundedValue>& exact, ExtendedReal t,
                       ExtendedReal level) {
    const NoncentralCdfInDelta& cdf = t == Observed.c ? EffectCdf : PercentCdf;
    if (!exact) return {FindNoncentrality(Df, t, level, cdf, Context), kDefaultDeltaError};
    for (const Solved& s : Checks) {
      if (s.t == t && s.level == level) return *exact;
    }
    CheckNoncentralitySearch(Df, t, level, exact->value, cdf, Context);
    Checks.push_back({t, level, *exact});
    return *exact;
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
    } catch (const EArgumentError&) {
      return std::nullopt;
    }
  }

  ExtendedReal Df;
  ObservedValues Observed;
  const RunContext& Context;
  NoncentralCdfInDelta EffectCdf;
  NoncentralCdfInDelta PercentCdf;
  std::vector<Solved> Done;
  std::vector<Solved> Checks;
};

}  // namespace

void ComputeExactly(CaseResults& res, LimitsChoice limits, const ObservedValues& observed,
                    const RunContext& context) {
  ExactErrors& errors = res.exact ? *res.exact : res.exact.emplace();
  BoundedValue tail = StudentTUpperTail(res.df, std::fabs(res.tDiscrepancy));
  tail.error += TailErrorFromT(res.df, res.tDiscrepancy, errors.tDiscrepancy);
  res.pOneTailed = tail.value;
  res.pTwoTailed = 2 * tail.value;
  const BoundedValue pct = ScaledBound(tail, kPercent);
  res.pct = pct.value;
  errors.pOneTailed = tail.error;
  errors.pTwoTailed = 2 * tail.error;
  errors.pct = pct.error;

  ExactRoots roots(res.df, observed, context);
  const BoundedValue sqrtTheta{observed.sqrtTheta, observed.sqrtThetaError};
  const LimitLevels effectLevels = EffectSizeLevels(limits);
  const std::optional<BoundedValue> effectLower = roots.Effect(effectLevels.lower);
  const std::optional<BoundedValue> effectUpper = roots.Effect(effectLevels.upper);

  const LimitLevels percentLevels = PercentageLevels(limits);
  const auto percentage = [&](ExtendedReal level, const std::optional<BoundedValue>& atLevel,
                              const std::optional<BoundedValue>& opposite) {
    const BoundedValue root =
        roots.Checked(roots.Percentage(level, atLevel, opposite), observed.cdivtheta, level);
    return PercentBelow(ScaledBound(
        WithObservedError(root, res.df, observed.cdivtheta, observed.cdivthetaError), sqrtTheta));
  };
  if (limits != LimitsChoice::OneSidedUpper) {
    const BoundedValue lower = percentage(percentLevels.lower, effectLower, effectUpper);
    res.pctLower = lower.value;
    errors.pctLower = lower.error;
  }
  if (limits != LimitsChoice::OneSidedLower) {
    const BoundedValue upper = percentage(percentLevels.upper, effectUpper, effectLower);
    res.pctUpper = upper.value;
    errors.pctUpper = upper.error;
  }
  const auto effect = [&](const std::optional<BoundedValue>& exact, ExtendedReal level) {
    const BoundedValue root = roots.Checked(exact, observed.c, level);
    return ScaledBound(WithObservedError(root, res.df, observed.c, observed.cError), sqrtTheta);
  };
  const BoundedValue zLower = effect(effectLower, effectLevels.lower);
  const BoundedValue zUpper = effect(effectUpper, effectLevels.upper);
  res.zLower = zLower.value;
  res.zUpper = zUpper.value;
  errors.zLower = zLower.error;
  errors.zUpper = zUpper.error;
}
