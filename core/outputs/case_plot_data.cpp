#include "outputs/case_plot_data.h"

#include <algorithm>
#include <cmath>

#include "distrib/t_distribution.h"

namespace {

// Enough points that the band's curvature and the density's peak look smooth at any window size.
constexpr int kCurvePoints = 201;
// The X axis spans the usual range of the control sample.
constexpr ExtendedReal kSpanInSDs = 3;
constexpr ExtendedReal kBandProbability = 0.975L;  // two-sided 95%
// The t axis shows at least the central ±4 and always a margin beyond the case's t.
constexpr ExtendedReal kMinimumTHalfSpan = 4;
constexpr ExtendedReal kTMargin = 1;

std::vector<ExtendedReal> EvenlySpaced(ExtendedReal from, ExtendedReal to) {
  std::vector<ExtendedReal> xs(kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) xs[i] = from + (to - from) * i / (kCurvePoints - 1);
  return xs;
}

PlotPoint Point(ExtendedReal x, ExtendedReal y) {
  return {static_cast<double>(x), static_cast<double>(y)};
}

// t(.975, n - 2): one quantile search, which the band's points share.
ExtendedReal BandCritical(const ReportedCase& reported) {
  return tT_distribution(reported.results.df).Quantile(kBandProbability);
}

// Half the width of the 95% prediction band at x: critical x SE_new(x), where
// SE_new(x) = SEest sqrt((x - mX)^2 / (sX^2 (n - 1)) + 1/n + 1).
ExtendedReal HalfWidth(const ReportedCase& reported, ExtendedReal critical, ExtendedReal x) {
  const CaseInputs& in = reported.inputs;
  const ExtendedReal n = in.n;
  const ExtendedReal leverage =
      (x - in.meanX) * (x - in.meanX) / (in.sdX * in.sdX * (n - 1)) + 1 / n + 1;
  return critical * reported.results.seEst * std::sqrt(leverage);
}

}  // namespace

RegressionPlot RegressionPlotOf(const ReportedCase& reported) {
  const CaseInputs& in = reported.inputs;
  const CaseResults& res = reported.results;
  const ExtendedReal from = std::min(in.meanX - kSpanInSDs * in.sdX, in.caseX);
  const ExtendedReal to = std::max(in.meanX + kSpanInSDs * in.sdX, in.caseX);
  RegressionPlot plot;
  plot.xMin = static_cast<double>(from);
  plot.xMax = static_cast<double>(to);
  const ExtendedReal critical = BandCritical(reported);
  for (const ExtendedReal x : EvenlySpaced(from, to)) {
    const ExtendedReal predicted = res.intercept + res.slope * x;
    const ExtendedReal halfWidth = HalfWidth(reported, critical, x);
    plot.line.push_back(Point(x, predicted));
    plot.bandLower.push_back(Point(x, predicted - halfWidth));
    plot.bandUpper.push_back(Point(x, predicted + halfWidth));
  }
  plot.casePoint = Point(in.caseX, in.caseY);
  plot.predictedPoint = Point(in.caseX, res.predicted);
  return plot;
}

TDistributionPlot TDistributionPlotOf(const ReportedCase& reported) {
  const ExtendedReal t = reported.results.tDiscrepancy;
  const ExtendedReal halfSpan = std::max(kMinimumTHalfSpan, std::fabs(t) + kTMargin);
  tT_distribution distribution(reported.results.df);
  TDistributionPlot plot;
  plot.xMin = static_cast<double>(-halfSpan);
  plot.xMax = static_cast<double>(halfSpan);
  plot.t = static_cast<double>(t);
  const auto inTail = [t](ExtendedReal x) { return t < 0 ? x <= t : x >= t; };
  // The tail starts exactly at t, whichever grid point falls nearest.
  if (t >= 0) plot.tail.push_back(Point(t, distribution.Density(t)));
  for (const ExtendedReal x : EvenlySpaced(-halfSpan, halfSpan)) {
    const PlotPoint point = Point(x, distribution.Density(x));
    plot.density.push_back(point);
    if (inTail(x)) plot.tail.push_back(point);
  }
  if (t < 0) plot.tail.push_back(Point(t, distribution.Density(t)));
  return plot;
}
