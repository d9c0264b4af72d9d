#pragma once

#include "distrib/distribution.h"

// Supplies the quantile shared by all continuous distributions: a bracket grown outward from the
// centre, then safeguarded Newton steps (bisection whenever Newton would leave the bracket).
class tContinuous_distribution : public tDistribution {
 public:
  long double Quantile(const long double& p) override;

 protected:
  tContinuous_distribution() = default;
};
