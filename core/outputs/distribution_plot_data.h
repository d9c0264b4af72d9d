#pragma once
// The picture of a single case against a control population taken as normal, as plain points, so
// that every front end draws the same picture and what it shows can be checked without drawing:
// the normal curve over a range that shows four SDs each side and the case, and a line where the
// case lies.

#include <vector>

#include "outputs/case_plot_data.h"

struct DistributionPlot {
  double xMin = 0;
  double xMax = 0;
  std::vector<PlotPoint> curve;  // the normal density at evenly spaced points from xMin to xMax
  // The case's line, from the axis to the curve's peak: at the case's value, or at the edge of the
  // range when the case lies beyond it (its value then stands in the legend only).
  double caseAt = 0;
  double peak = 0;
};

DistributionPlot DistributionPlotOf(double mean, double sd, double caseValue);
