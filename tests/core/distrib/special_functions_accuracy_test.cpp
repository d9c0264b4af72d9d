/*
 * Compares LnGamma, IncompleteGamma, IncompleteBeta and the t and normal distribution functions
 * with Boost.Math over grids of arguments. Each WorstError gathers the largest deviation in its
 * region, tagged by At with the arguments, and Report returns it for the bound check.
 */
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <clocale>

#include <gtest/gtest.h>

#include "core/distrib/accuracy_record.h"
#include "distrib/normal_distribution.h"
#include "distrib/special_functions.h"
#include "distrib/t_distribution.h"

namespace {

// Independent check against Boost.Math in extended precision. The bounds are the measured
// worst cases with a margin; the six-term Lanczos series (about 2e-10) and the 5e-12 stopping
// rules set the level.

const long double kShapes[] = {0.5L, 1.0L, 2.5L, 5.0L, 19.0L, 60.0L, 250.0L, 1000.0L};

TEST(SpecialFunctionsAccuracy, LnGamma) {
  WorstError small("LnGamma, 0.05 <= x < 10, absolute");
  // Small arguments are checked absolutely because ln Gamma is 0 at 1 and 2, where a relative
  // error has no meaning.
  WorstError large("LnGamma, 10 <= x <= 1e6, relative");
  for (long double x = 0.05L; x < 10.0L; x += 0.0371L) {
    small.Add(LnGamma(x), boost::math::lgamma(x), At(x, 0));
  }
  // A factor of 1.37 per step covers 10 to 1e6 in about 37 points.
  for (long double x = 10.0L; x <= 1E6L; x *= 1.37L) {
    large.AddRelative(LnGamma(x), boost::math::lgamma(x), At(x, 0));
  }
  EXPECT_LT(small.Report(), 5E-10L);
  EXPECT_LT(large.Report(), 1E-11L);
}

TEST(SpecialFunctionsAccuracy, IncompleteGamma) {
  WorstError series("IncompleteGamma, series side (x < a + 1), absolute");
  WorstError fraction("IncompleteGamma, continued-fraction side, absolute");
  for (const long double a : kShapes) {
    for (long double x = 0.01L; x < 4.0L * a + 40.0L; x *= 1.3L) {
      // x < a + 1 sends a point to the series region, otherwise to the continued fraction, so each
      // side's error is reported apart.
      WorstError& region = x < a + 1.0L ? series : fraction;
      // Argument order differs: ours takes x first, while gamma_p takes the shape first;
      // IncompleteBeta against ibeta below is the same.
      region.Add(IncompleteGamma(x, a), boost::math::gamma_p(a, x), At(x, a));
    }
  }
  EXPECT_LT(series.Report(), 1E-9L);
  EXPECT_LT(fraction.Report(), 1E-9L);
}

TEST(SpecialFunctionsAccuracy, IncompleteBeta) {
  WorstError error("IncompleteBeta, absolute");
  for (const long double a : kShapes) {
    for (const long double b : {0.5L, 1.0L, 3.0L, 40.0L, 500.0L}) {
      // From 0.001 in steps of 0.0437 the last point is 0.9624, so x = 1 is never sampled.
      for (long double x = 0.001L; x < 1.0L; x += 0.0437L) {
        error.Add(IncompleteBeta(x, a, b), boost::math::ibeta(a, b, x), At(x, a, b));
      }
    }
  }
  EXPECT_LT(error.Report(), 1E-8L);
}

TEST(SpecialFunctionsAccuracy, TAndNormalDistributionFunctions) {
  WorstError t("t cdf, nu 0.5..1000, |x| <= 40, absolute");
  WorstError normal("normal cdf, |z| <= 8, absolute");
  for (const long double nu : {0.5L, 1.0L, 2.0L, 3.0L, 10.0L, 38.0L, 150.0L, 1000.0L}) {
    tT_distribution ours(nu);
    const boost::math::students_t_distribution<long double> reference(nu);
    // Steps of 0.73 give 110 points from -40 up to 39.57.
    for (long double x = -40.0L; x <= 40.0L; x += 0.73L) {
      t.Add(ours.CumulativeProbability(x), boost::math::cdf(reference, x), At(x, nu));
    }
  }
  tNormal_distribution ours(0.0L, 1.0L);
  const boost::math::normal_distribution<long double> reference;
  for (long double z = -8.0L; z <= 8.0L; z += 0.093L) {
    normal.Add(ours.CumulativeProbability(z), boost::math::cdf(reference, z), At(z, 0));
  }
  EXPECT_LT(t.Report(), 1E-9L);
  EXPECT_LT(normal.Report(), 1E-9L);
}

}  // namespace
