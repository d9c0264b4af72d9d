#pragma once

#include "distrib/continuous_distribution.h"
#include "distrib/extended_real.h"

// Normal distribution given by its mean and its variance (not its standard deviation).
class tNormal_distribution : public tContinuous_distribution {
 public:
  tNormal_distribution(ExtendedReal mean, ExtendedReal variance);

  bool SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3) override;
  ExtendedReal Density(ExtendedReal x) override;
  ExtendedReal CumulativeProbability(ExtendedReal x) override;
  ExtendedReal Mean() override;
  ExtendedReal Variance() override;

 private:
  ExtendedReal MeanValue = 0.0L;
  ExtendedReal VarianceValue = 0.0L;
  ExtendedReal Sigma = 0.0L;
  ExtendedReal LogDensityConstant = 0.0L;
};
