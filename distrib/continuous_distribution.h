#pragma once

#include <functional>

#include "distrib/distribution.h"
#include "distrib/extended_real.h"

// Supplies the quantile shared by all continuous distributions: a bracket grown outward from the
// centre, then safeguarded Newton steps (bisection whenever Newton would leave the bracket).
class tContinuous_distribution : public tDistribution {
 public:
  ExtendedReal Quantile(const ExtendedReal& p) override;

  // Runs before each evaluation of the distribution function in the quantile search. A caller
  // whose run may be cancelled throws from it to end a long search at once; it changes no value.
  using SearchStepHook = std::function<void()>;
  void SetSearchStepHook(SearchStepHook hook) { StepHook = std::move(hook); }

 protected:
  tContinuous_distribution() = default;

 private:
  ExtendedReal SearchStep(ExtendedReal x);

  SearchStepHook StepHook;
};
