#pragma once

#include <functional>

#include "distrib/distribution.h"
#include "distrib/extended_real.h"

// Supplies the quantile shared by all continuous distributions: a bracket grown outward from the
// centre, then safeguarded Newton steps (bisection whenever Newton would leave the bracket).
class tContinuous_distribution : public tDistribution {
 public:
  ExtendedReal Quantile(const ExtendedReal& p) override;

  // Quantile(p) itself or, once the search's bracket has left probe outside it, the bracket's end
  // nearest probe: either way a value on the same side of probe as Quantile(p). The search's
  // iterates never leave its bracket, which only shrinks, so its result lies in every bracket it
  // has held; a caller who only needs to know on which side of probe the quantile lies is spared
  // the steps that would follow.
  ExtendedReal QuantileSeenFrom(const ExtendedReal& p, ExtendedReal probe);

  // Runs before each evaluation of the distribution function in the quantile search. A caller
  // whose run may be cancelled throws from it to end a long search at once; it changes no value.
  using SearchStepHook = std::function<void()>;
  void SetSearchStepHook(SearchStepHook hook) { StepHook = std::move(hook); }

 protected:
  tContinuous_distribution() = default;

 private:
  ExtendedReal SearchStep(ExtendedReal x);
  ExtendedReal Search(const ExtendedReal& p, const ExtendedReal* probe);

  SearchStepHook StepHook;
};
