#pragma once
// The picture of a single-case analysis: the control population's distribution of the quantity
// tested, drawn as a normal curve, with a line where the case lies.

#include <QChart>
#include <QString>
#include <memory>

#include "desktop_models/control_distribution.h"

// Object names of the series, for finding them again.
inline constexpr const char* kControlCurveName = "controlCurve";
inline constexpr const char* kCaseLineName = "caseLine";

std::unique_ptr<QChart> NewDistributionChart(const ControlDistribution& distribution);

// The picture as a view shows it, as a PNG file written whole or not at all; throws
// FileWriteError when it cannot be written.
void SaveViewPng(QWidget& view, const QString& path);
