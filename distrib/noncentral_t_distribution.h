#pragma once

#include <memory>
#include <optional>

#include "distrib/continuous_distribution.h"
#include "distrib/poisson_series.h"
#include "distrib/t_distribution.h"

// Non-central t with nu > 0 degrees of freedom and non-centrality delta: the law of
// (Z + delta) / sqrt(V / nu). Distribution function and density are Poisson-weighted sums of
// incomplete beta functions, summed outward from the Poisson mode so that the work grows with
// sqrt(lambda), lambda = delta^2 / 2, rather than with lambda.
class tNon_central_t_distribution : public tContinuous_distribution {
 public:
  tNon_central_t_distribution(long double degreesOfFreedom, long double noncentrality);

  bool SetParameters(long double p1, long double p2, long double p3) override;
  long double Density(long double x) override;
  long double CumulativeProbability(long double x) override;
  bool HasMean() override;
  bool HasVariance() override;
  long double Mean() override;
  long double Variance() override;

 private:
  const PoissonSeries& Series() const;
  long double DensityAtZero() const;

  long double DegreesOfFreedom = 0.0L;
  long double Noncentrality = 0.0L;
  std::unique_ptr<tT_distribution> CentralT;
  // Empty when delta is nearly 0 (the central t answers) or too large for 32-bit indices.
  std::optional<PoissonSeries> SeriesConstants;
};
