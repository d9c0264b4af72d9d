/*
 * Checks the data behind two plots of a case compared with a regression: the regression line with
 * its prediction band and the case's point, and the t distribution with the shaded tail beyond the
 * case's t. Every test runs the worked example, or a variant of it, through the same two-sided
 * analysis. The line and band are compared at five points with the prediction interval for a new
 * case, rebuilt independently in doubles.
 */
#include "outputs/case_plot_data.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "core/analysis/worked_example.h"

namespace {

// Runs the analysis with two-sided limits and wraps the inputs and results the way the plot
// functions take them. A rejected case is recorded as a test failure.
ReportedCase Analysed(const CaseInputs& inputs) {
  const AnalysisOutcome outcome = AnalyseCase(inputs, LimitsChoice::TwoSided, RunContext{});
  EXPECT_TRUE(std::holds_alternative<CaseResults>(outcome));
  return {inputs, std::get<CaseResults>(outcome), LimitsChoice::TwoSided, {}};
}

TEST(CasePlotData, BandIsThePredictionIntervalForANewCase) {
  const ReportedCase reported = Analysed(WorkedExampleInputs());
  const RegressionPlot plot = RegressionPlotOf(reported);
  // The interval from its textbook formula, with the regression rebuilt from the summary
  // statistics in doubles and the critical t from Boost.Math.
  const double mX = 100, sX = 15, mY = 90, sY = 12, t = 6.5, n = 40;
  // The worked example gives r rather than taking it as input. (225 + 144 − 40 · 100 / 42.25) /
  // 360 ≈ 0.762.
  const double r = (sX * sX + sY * sY - n * (mX - mY) * (mX - mY) / (t * t)) / (2 * sX * sY);
  const double b = r * sY / sX;
  const double a = mY - b * mX;
  const double seEst = sY * std::sqrt((1 - r * r) * (n - 1) / (n - 2));
  // The 97.5% quantile on n − 2 = 38 df gives the two-sided 95% band.
  const double critical = boost::math::quantile(boost::math::students_t(n - 2), 0.975);
  ASSERT_EQ(plot.line.size(), plot.bandLower.size());
  ASSERT_EQ(plot.line.size(), plot.bandUpper.size());
  const std::size_t last = plot.line.size() - 1;
  for (const std::size_t i : {std::size_t{0}, last / 4, last / 2, last * 3 / 4, last}) {
    const double x = plot.line[i].x;
    SCOPED_TRACE(x);
    const double predicted = a + b * x;
    const double halfWidth =
        critical * seEst * std::sqrt((x - mX) * (x - mX) / (sX * sX * (n - 1)) + 1 / n + 1);
    // Double against extended arithmetic on values near 100: a few parts in 1e14.
    constexpr double kTolerance = 1e-10;
    EXPECT_NEAR(plot.line[i].y, predicted, kTolerance);
    EXPECT_NEAR(plot.bandLower[i].y, predicted - halfWidth, kTolerance);
    EXPECT_NEAR(plot.bandUpper[i].y, predicted + halfWidth, kTolerance);
  }
  // The x range runs three SDs either side of the X mean: 100 − 3 · 15 = 55 and 100 + 3 · 15 =
  // 145.
  EXPECT_EQ(plot.xMin, 55.0) << "mX - 3 sX";
  EXPECT_EQ(plot.xMax, 145.0);
}

TEST(CasePlotData, CasePointAndItsPredictionSitAtTheCasesX) {
  CaseInputs outlying = WorkedExampleInputs();
  // An X of 160 lies beyond 145, so the plotted range must widen to take in the case.
  outlying.caseX = 160;
  for (const CaseInputs& in : {WorkedExampleInputs(), outlying}) {
    const RegressionPlot plot = RegressionPlotOf(Analysed(in));
    SCOPED_TRACE(in.caseX);
    EXPECT_EQ(plot.casePoint.x, static_cast<double>(in.caseX));
    EXPECT_EQ(plot.casePoint.y, 80.0);
    EXPECT_EQ(plot.predictedPoint.x, static_cast<double>(in.caseX));
    EXPECT_GE(plot.xMax, static_cast<double>(in.caseX)) << "the range takes in the case";
  }
  // The published worked example's predicted score, to half a unit of its last digit.
  EXPECT_NEAR(RegressionPlotOf(Analysed(WorkedExampleInputs())).predictedPoint.y, 96.096, 0.5e-3);
}

TEST(CasePlotData, TailRunsFromTheCasesTOutwards) {
  CaseInputs above = WorkedExampleInputs();
  // A Y of 115 lies above the predicted 96.1, so t is positive and the tail runs upwards.
  above.caseY = 115;
  for (const CaseInputs& in : {WorkedExampleInputs(), above}) {
    const TDistributionPlot plot = TDistributionPlotOf(Analysed(in));
    SCOPED_TRACE(plot.t);
    ASSERT_FALSE(plot.tail.empty());
    const bool lowerTail = plot.t < 0;
    // Tail points are ordered by x, so a lower tail ends at t and an upper tail starts there.
    const PlotPoint start = lowerTail ? plot.tail.back() : plot.tail.front();
    EXPECT_EQ(start.x, plot.t);
    for (const PlotPoint& point : plot.tail)
      EXPECT_TRUE(lowerTail ? point.x <= plot.t : point.x >= plot.t);
    EXPECT_LE(plot.xMin, -4.0);
    EXPECT_GE(plot.xMax, 4.0);
  }
  const TDistributionPlot plot = TDistributionPlotOf(Analysed(WorkedExampleInputs()));
  // The density's middle point sits at x = 0, and its height is compared with Student's t on n − 2
  // = 38 df.
  const PlotPoint centre = plot.density[plot.density.size() / 2];
  EXPECT_NEAR(centre.x, 0.0, 1e-15);
  // Boost.Math's density; the distributions library is accurate to far better than this.
  EXPECT_NEAR(centre.y, boost::math::pdf(boost::math::students_t(38.0), 0.0), 1e-12);
}

}  // namespace
