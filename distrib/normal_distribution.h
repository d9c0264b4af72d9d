/*
 * Declares the normal law, with the constants its constructor and SetParameters cache for density
 * and sampling.
 */
#pragma once

#include "distrib/continuous_distribution.h"

// Normal distribution given by its mean and its variance (not its standard deviation).
class tNormal_distribution : public tContinuous_distribution {
 public:
  tNormal_distribution(long double mean, long double variance);

  bool SetParameters(long double p1, long double p2, long double p3) override;
  long double Density(long double x) override;
  long double CumulativeProbability(long double x) override;
  long double Mean() override;
  long double Variance() override;
  long double RandomVariate() override;

 private:
  long double MeanValue = 0.0L;
  long double VarianceValue = 0.0L;
  long double Sigma = 0.0L;
  // ln of the density's constant factor.
  long double LogDensityConstant = 0.0L;
  // Half-width of the ratio-of-uniforms rectangle.
  long double RatioBound = 0.0L;
};
