#pragma once

#include "distrib/continuous_distribution.h"
#include "distrib/extended_real.h"

// Gamma distribution with shape alpha and rate r (mean alpha / r). Above alpha = 500 the
// distribution function uses the Wilson-Hilferty cube-root normal approximation.
class tGamma_distribution : public tContinuous_distribution {
 public:
  tGamma_distribution(ExtendedReal shape, ExtendedReal rate);

  bool SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3) override;
  bool InSupport(ExtendedReal x) override;
  ExtendedReal Density(ExtendedReal x) override;
  ExtendedReal CumulativeProbability(ExtendedReal x) override;
  ExtendedReal Mean() override;
  ExtendedReal Variance() override;

 private:
  ExtendedReal Shape = 0.0L;
  ExtendedReal Rate = 0.0L;
  ExtendedReal LogDensityConstant = 0.0L;
};
