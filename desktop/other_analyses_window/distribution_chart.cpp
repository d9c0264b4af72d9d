#include "other_analyses_window/distribution_chart.h"

#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor kCurveColour(0x1f, 0x4e, 0x79);
const QColor kCaseColour(0xc0, 0x39, 0x2b);
constexpr int kCurvePoints = 201;
// The curve shows four SDs each side, enough for the tails to reach the axis; a case further out
// widens the view up to twelve, beyond which the curve would be a spike and the case sits at the
// edge with its value in the legend.
constexpr double kShownSds = 4;
constexpr double kWidestSds = 12;
constexpr double kMarginSds = 0.5;
constexpr double kHeadroom = 1.1;  // above the curve's peak, so the case line's top shows

double NormalDensity(double x, double mean, double sd) {
  const double z = (x - mean) / sd;
  return std::exp(-z * z / 2) / (sd * std::sqrt(2 * std::numbers::pi));
}

}  // namespace

std::unique_ptr<QChart> NewDistributionChart(const ControlDistribution& d) {
  const double widest = kWidestSds * d.sd;
  const double low = std::max(std::min(d.mean - kShownSds * d.sd, d.caseValue - kMarginSds * d.sd),
                              d.mean - widest);
  const double high = std::min(std::max(d.mean + kShownSds * d.sd, d.caseValue + kMarginSds * d.sd),
                               d.mean + widest);
  auto* curve = new QLineSeries;
  curve->setObjectName(kControlCurveName);
  curve->setName(QStringLiteral("Controls"));
  for (int i = 0; i < kCurvePoints; ++i) {
    const double x = low + (high - low) * i / (kCurvePoints - 1);
    curve->append(x, NormalDensity(x, d.mean, d.sd));
  }
  curve->setPen(QPen(kCurveColour, 2));
  const double peak = NormalDensity(d.mean, d.mean, d.sd);
  const double shownAt = std::clamp(d.caseValue, low, high);
  auto* caseLine = new QLineSeries;
  caseLine->setObjectName(kCaseLineName);
  caseLine->setName(QStringLiteral("Case (%1)").arg(d.caseValue, 0, 'g', 4));
  caseLine->append(shownAt, 0);
  caseLine->append(shownAt, peak);
  QPen pen(kCaseColour);
  pen.setStyle(Qt::DashLine);
  pen.setWidthF(2);
  caseLine->setPen(pen);

  auto chart = std::make_unique<QChart>();
  chart->addSeries(curve);
  chart->addSeries(caseLine);
  auto* x = new QValueAxis;
  auto* y = new QValueAxis;
  x->setTitleText(QString::fromStdString(d.quantity));
  y->setTitleText(QStringLiteral("Density"));
  x->setRange(low, high);
  y->setRange(0, peak * kHeadroom);
  x->applyNiceNumbers();
  y->applyNiceNumbers();
  // "140" and "0.04" rather than "140.0" and "0.0317997".
  x->setLabelFormat(QStringLiteral("%.4g"));
  y->setLabelFormat(QStringLiteral("%.2g"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}
