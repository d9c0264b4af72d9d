#pragma once

#include "distrib/continuous_distribution.h"
#include "distrib/extended_real.h"

// Student's t with a real number of degrees of freedom nu > 0. Above nu = 1000 the distribution
// function switches to the normal approximation, which leaves a step of about 1.4e-4 at x = 2.
class tT_distribution : public tContinuous_distribution {
 public:
  explicit tT_distribution(ExtendedReal degreesOfFreedom);

  bool SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3) override;
  ExtendedReal Density(ExtendedReal x) override;
  ExtendedReal CumulativeProbability(ExtendedReal x) override;
  bool HasMean() override;
  bool HasVariance() override;
  ExtendedReal Mean() override;
  ExtendedReal Variance() override;

 private:
  ExtendedReal DegreesOfFreedom = 0.0L;
  ExtendedReal LogDensityConstant = 0.0L;
};
