// The picture of a case against a normal control population: its range, the curve against
// Boost.Math's normal density, and where the case's line stands.

#include "outputs/distribution_plot_data.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>

namespace {

// Both compute the same closed form in doubles; a few ulps of the density.
constexpr double kDensityTolerance = 1e-14;

TEST(DistributionPlot, TheCurveIsTheNormalDensityOverTheRange) {
  const DistributionPlot plot = DistributionPlotOf(50, 10, 45);
  const boost::math::normal_distribution<double> controls(50, 10);
  ASSERT_FALSE(plot.curve.empty());
  EXPECT_DOUBLE_EQ(plot.curve.front().x, plot.xMin);
  EXPECT_DOUBLE_EQ(plot.curve.back().x, plot.xMax);
  for (const PlotPoint& point : plot.curve)
    EXPECT_NEAR(point.y, boost::math::pdf(controls, point.x), kDensityTolerance) << point.x;
  EXPECT_NEAR(plot.peak, boost::math::pdf(controls, 50), kDensityTolerance);
}

TEST(DistributionPlot, TheRangeShowsFourSdsAndTheCaseUpToTwelve) {
  struct Row {
    double caseValue;
    double xMin;
    double xMax;
    double caseAt;
    const char* source;
  };
  // Mean 50, SD 10: four SDs are 10 to 90, twelve are -70 to 170; a case outside the four widens
  // the range to half an SD beyond it.
  const Row rows[] = {
      {45, 10, 90, 45, "within four SDs"},
      {5, 0, 90, 5, "below four SDs: half an SD beyond the case"},
      {120, 10, 125, 120, "above four SDs"},
      {500, 10, 170, 170, "beyond twelve SDs: the line at the edge"},
      {-400, -70, 90, -70, "below twelve SDs"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    const DistributionPlot plot = DistributionPlotOf(50, 10, row.caseValue);
    EXPECT_DOUBLE_EQ(plot.xMin, row.xMin);
    EXPECT_DOUBLE_EQ(plot.xMax, row.xMax);
    EXPECT_DOUBLE_EQ(plot.caseAt, row.caseAt);
  }
}

}  // namespace
