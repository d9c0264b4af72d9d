#pragma once
// The plot of a case against its control sample, as two Qt charts: the regression of Y on X with
// its 95% prediction band, the case and its predicted score; and the t distribution on n - 2 df
// with the case's t and the tail beyond it shaded. The points come from outputs/case_plot_data.h;
// this folder only draws them, in a window (plot_window.h) or into files and pages
// (case_plot_picture.h).

#include <QChart>
#include <memory>

#include "outputs/reported_case.h"

// Object names of the series, for finding them again.
inline constexpr const char* kCaseSeriesName = "caseSeries";
inline constexpr const char* kPredictedSeriesName = "predictedSeries";
inline constexpr const char* kBandSeriesName = "bandSeries";
inline constexpr const char* kTailSeriesName = "tailSeries";

// Each call builds a fresh chart, so a window and a file never share one.
std::unique_ptr<QChart> NewRegressionChart(const ReportedCase& reported);
std::unique_ptr<QChart> NewTDistributionChart(const ReportedCase& reported);
