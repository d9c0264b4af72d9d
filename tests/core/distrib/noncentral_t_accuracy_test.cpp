#include <boost/math/distributions/non_central_t.hpp>

#include <gtest/gtest.h>

#include "core/distrib/accuracy_record.h"
#include "distrib/noncentral_t_distribution.h"

namespace {

// Independent check of the non-central t against Boost.Math in extended precision, over
// nu 1..500 and delta -40..40. The points x are our own quantiles, so that each region of
// probability is covered whatever the location and spread.

const long double kDegrees[] = {1.0L, 2.5L, 5.0L, 10.0L, 38.0L, 120.0L, 500.0L};
const long double kDeltas[] = {-40.0L, -12.0L, -2.0L, -0.4L, 0.5L, 1.0L, 3.0L, 10.0L, 25.0L, 40.0L};
// With nu = 1 about 1.6e-8 of the mass lies beyond -2147483647 at delta = -40, so the tails
// stop at 1e-6.
const long double kLowerTail[] = {1E-6L, 1E-4L, 1E-3L};
const long double kBulk[] = {0.025L, 0.2L, 0.5L, 0.8L, 0.975L};
const long double kUpperTail[] = {0.999L, 0.999999L};

using Reference = boost::math::non_central_t_distribution<long double>;

void Compare(tNon_central_t_distribution& ours, const Reference& reference, long double nu,
             long double delta, const long double* begin, const long double* end, WorstError& cdf,
             WorstError& density) {
  for (const long double* p = begin; p != end; ++p) {
    const long double x = ours.Quantile(*p);
    cdf.Add(ours.CumulativeProbability(x), boost::math::cdf(reference, x), At(x, nu, delta));
    density.Add(ours.Density(x), boost::math::pdf(reference, x), At(x, nu, delta));
  }
}

TEST(NoncentralTAccuracy, DistributionFunctionAndDensity) {
  WorstError lowerCdf("non-central t cdf, lower tail (1e-6 <= p <= 1e-3), absolute");
  WorstError bulkCdf("non-central t cdf, bulk (0.025 <= p <= 0.975), absolute");
  WorstError upperCdf("non-central t cdf, upper tail (0.999 <= p <= 1 - 1e-6), absolute");
  WorstError lowerDensity("non-central t density, lower tail, absolute");
  WorstError bulkDensity("non-central t density, bulk, absolute");
  WorstError upperDensity("non-central t density, upper tail, absolute");
  for (const long double nu : kDegrees) {
    for (const long double delta : kDeltas) {
      tNon_central_t_distribution ours(nu, delta);
      const Reference reference(nu, delta);
      Compare(ours, reference, nu, delta, std::begin(kLowerTail), std::end(kLowerTail), lowerCdf,
              lowerDensity);
      Compare(ours, reference, nu, delta, std::begin(kBulk), std::end(kBulk), bulkCdf, bulkDensity);
      Compare(ours, reference, nu, delta, std::begin(kUpperTail), std::end(kUpperTail), upperCdf,
              upperDensity);
    }
  }
  EXPECT_LT(lowerCdf.Report(), 1E-9L);
  EXPECT_LT(bulkCdf.Report(), 1E-9L);
  EXPECT_LT(upperCdf.Report(), 1E-9L);
  // The density's sum stops on an absolute 5e-12, so far in the tails, where the density itself
  // is that small, only its absolute error is bounded.
  EXPECT_LT(lowerDensity.Report(), 1E-9L);
  EXPECT_LT(bulkDensity.Report(), 1E-9L);
  EXPECT_LT(upperDensity.Report(), 1E-9L);
}

// Large nu and delta together: the start terms of the sums overflow extended precision when
// formed as a product and are taken through logarithms instead.
TEST(NoncentralTAccuracy, LargeDegreesOfFreedomAndNoncentrality) {
  WorstError cdf("non-central t cdf, nu 6000..1e5 with delta 150..600, absolute");
  WorstError density("non-central t density, nu 6000..1e5 with delta 150..600, absolute");
  const struct {
    long double nu, delta;
  } cases[] = {{6000.0L, 150.0L}, {20000.0L, 300.0L}, {20000.0L, -300.0L}, {1E5L, 600.0L}};
  for (const auto& c : cases) {
    tNon_central_t_distribution ours(c.nu, c.delta);
    const Reference reference(c.nu, c.delta);
    Compare(ours, reference, c.nu, c.delta, std::begin(kBulk), std::end(kBulk), cdf, density);
  }
  EXPECT_LT(cdf.Report(), 1E-9L);
  // The density's forward pass stops at the first term below 5e-12; with lambda = 180000 the
  // terms after it decay slowly and add up to some 7e-10.
  EXPECT_LT(density.Report(), 5E-9L);
}

// With lambda in the millions the Poisson weights carry LnGamma's error, the remaining weight can
// stall above the forward pass's tolerance, and the pass must end once F can no longer change
// (delta = -5120, nu = 38 is such a point: an extreme case of the worked example's control
// sample reaches it). The agreement is that of LnGamma at arguments near 1.3e7.
TEST(NoncentralTAccuracy, NoncentralityInTheThousands) {
  const long double nu = 38.0L, delta = -5120.0L;
  tNon_central_t_distribution ours(nu, delta);
  const boost::math::non_central_t_distribution<long double> reference(nu, delta);
  for (const long double x : {-6459.4L, -5200.0L, -4700.0L}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_NEAR(ours.CumulativeProbability(x), boost::math::cdf(reference, x), 1E-8L);
  }
}

// Boost's quantile is a root search of its own; a few points per region suffice.
TEST(NoncentralTAccuracy, Quantile) {
  WorstError bulk("non-central t quantile, p = 0.025..0.975, relative to max(1, |x|)");
  WorstError tails("non-central t quantile, p = 0.001 and 0.999, relative to max(1, |x|)");
  for (const long double nu : {1.0L, 5.0L, 38.0L, 500.0L}) {
    for (const long double delta : {-40.0L, -2.0L, 1.0L, 10.0L, 40.0L}) {
      tNon_central_t_distribution ours(nu, delta);
      const Reference reference(nu, delta);
      for (const long double p : {0.001L, 0.025L, 0.5L, 0.975L, 0.999L}) {
        const long double expected = boost::math::quantile(reference, p);
        const long double scale = std::max(1.0L, std::fabs(expected));
        WorstError& error = p < 0.01L || p > 0.99L ? tails : bulk;
        error.Add(ours.Quantile(p) / scale, expected / scale, At(p, nu, delta));
      }
    }
  }
  EXPECT_LT(bulk.Report(), 1E-8L);
  // In a heavy tail the quantile inherits the distribution function's error divided by a small
  // density: at nu = 1, delta = 10, p = 0.999 a 2.8e-11 error in probability over a density of
  // 1.25e-7 moves x by 2.8e-8 of itself.
  EXPECT_LT(tails.Report(), 1E-7L);
}

}  // namespace
