#pragma once
// The two charts of a case as plain points, so what they show can be checked without drawing:
// the regression of Y on X with its 95% prediction band for a single new case and the case
// against its prediction; and the t distribution on n - 2 df with the case's t and the tail
// beyond it.

#include <vector>

#include "distrib/extended_real.h"
#include "outputs/reported_case.h"

struct PlotPoint {
  double x = 0;
  double y = 0;
};

struct RegressionPlot {
  double xMin = 0;  // mX - 3 sX, or the case's X when that lies further out
  double xMax = 0;
  std::vector<PlotPoint> line;  // the predicted Y at evenly spaced X
  std::vector<PlotPoint> bandLower;
  std::vector<PlotPoint> bandUpper;
  PlotPoint casePoint;       // (X, obtained Y)
  PlotPoint predictedPoint;  // (X, predicted Y)
};

struct TDistributionPlot {
  double xMin = 0;
  double xMax = 0;
  std::vector<PlotPoint> density;
  std::vector<PlotPoint> tail;  // the density from the case's t outwards, on the side of its sign
  double t = 0;
};

RegressionPlot RegressionPlotOf(const ReportedCase& reported);
TDistributionPlot TDistributionPlotOf(const ReportedCase& reported);
