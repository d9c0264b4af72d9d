#include "outputs/distribution_plot_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kCurvePoints = 201;
// The curve shows four SDs each side, enough for the tails to reach the axis; a case further out
// widens the view up to twelve, beyond which the curve would be a spike and the case sits at the
// edge with its value in the legend.
constexpr double kShownSds = 4;
constexpr double kWidestSds = 12;
constexpr double kMarginSds = 0.5;

double NormalDensity(double x, double mean, double sd) {
  const double z = (x - mean) / sd;
  return std::exp(-z * z / 2) / (sd * std::sqrt(2 * std::numbers::pi));
}

}  // namespace

DistributionPlot DistributionPlotOf(double mean, double sd, double caseValue) {
  DistributionPlot plot;
  const double widest = kWidestSds * sd;
  plot.xMin = std::max(std::min(mean - kShownSds * sd, caseValue - kMarginSds * sd), mean - widest);
  plot.xMax = std::min(std::max(mean + kShownSds * sd, caseValue + kMarginSds * sd), mean + widest);
  plot.curve.reserve(kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) {
    const double x = plot.xMin + (plot.xMax - plot.xMin) * i / (kCurvePoints - 1);
    plot.curve.push_back({x, NormalDensity(x, mean, sd)});
  }
  plot.caseAt = std::clamp(caseValue, plot.xMin, plot.xMax);
  plot.peak = NormalDensity(mean, mean, sd);
  return plot;
}
