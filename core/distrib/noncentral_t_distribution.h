#pragma once

#include <memory>
#include <optional>

#include "distrib/continuous_distribution.h"
#include "distrib/extended_real.h"
#include "distrib/poisson_series.h"
#include "distrib/t_distribution.h"

// Non-central t with nu > 0 degrees of freedom and non-centrality delta: the law of
// (Z + delta) / sqrt(V / nu). Distribution function and density are Poisson-weighted sums of
// incomplete beta functions, summed outward from the Poisson mode so that the work grows with
// sqrt(lambda), lambda = delta^2 / 2, rather than with lambda.
class tNon_central_t_distribution : public tContinuous_distribution {
 public:
  tNon_central_t_distribution(ExtendedReal degreesOfFreedom, ExtendedReal noncentrality);

  bool SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3) override;
  ExtendedReal Density(ExtendedReal x) override;
  ExtendedReal CumulativeProbability(ExtendedReal x) override;
  bool HasMean() override;
  bool HasVariance() override;
  ExtendedReal Mean() override;
  ExtendedReal Variance() override;

 private:
  const PoissonSeries& Series() const;
  ExtendedReal DensityAtZero() const;

  ExtendedReal DegreesOfFreedom = 0.0L;
  ExtendedReal Noncentrality = 0.0L;
  std::unique_ptr<tT_distribution> CentralT;
  // Empty when delta is nearly 0 (the central t answers) or too large for 32-bit indices.
  std::optional<PoissonSeries> SeriesConstants;
};
