#pragma once

#include <memory>

#include "distrib/continuous_distribution.h"
#include "distrib/gamma_distribution.h"
#include "distrib/normal_distribution.h"

// Student's t with a real number of degrees of freedom nu > 0. Above nu = 1000 the distribution
// function switches to the normal approximation, which leaves a step of about 1.4e-4 at x = 2.
class tT_distribution : public tContinuous_distribution {
 public:
  explicit tT_distribution(long double degreesOfFreedom);

  bool SetParameters(long double p1, long double p2, long double p3) override;
  long double Density(long double x) override;
  long double CumulativeProbability(long double x) override;
  bool HasMean() override;
  bool HasVariance() override;
  long double Mean() override;
  long double Variance() override;
  long double RandomVariate() override;

 private:
  long double DegreesOfFreedom = 0.0L;
  long double LogDensityConstant = 0.0L;
  long double RatioBound = 0.0L;
  std::unique_ptr<tNormal_distribution> NormalSource;
  std::unique_ptr<tGamma_distribution> GammaSource;
};
