#pragma once

#include "distrib/continuous_distribution.h"

// Gamma distribution with shape alpha and rate r (mean alpha / r). Above alpha = 500 the
// distribution function uses the Wilson-Hilferty cube-root normal approximation.
class tGamma_distribution : public tContinuous_distribution {
 public:
  tGamma_distribution(long double shape, long double rate);

  bool SetParameters(long double p1, long double p2, long double p3) override;
  bool InSupport(long double x) override;
  long double Density(long double x) override;
  long double CumulativeProbability(long double x) override;
  long double Mean() override;
  long double Variance() override;
  long double RandomVariate() override;

 private:
  long double DrawAboveOne() const;
  long double DrawBelowOne() const;

  long double Shape = 0.0L;
  long double Rate = 0.0L;
  long double LogDensityConstant = 0.0L;
  long double DrawConstant1 = 0.0L;
  long double DrawConstant2 = 0.0L;
};
