/*
 * Draws the control population's distribution as a normal curve, with a dashed vertical line at
 * the case, from points that DistributionPlotOf derives from the mean, SD and case value. Both
 * series are added before the axes, and then each is attached to the one shared pair of axes.
 * SaveViewPng captures a widget as it stands and writes the capture through the atomic writer.
 */
#include "plot/distribution_chart.h"

#include <QLineSeries>
#include <QPen>
#include <QPixmap>
#include <QValueAxis>
#include <QWidget>

#include "gui_files/atomic_file.h"
#include "outputs/distribution_plot_data.h"

namespace {

const QColor kCurveColour(0x1f, 0x4e, 0x79);
const QColor kCaseColour(0xc0, 0x39, 0x2b);
constexpr double kHeadroom = 1.1;  // above the curve's peak, so the case line's top shows

}  // namespace

std::unique_ptr<QChart> NewDistributionChart(const ControlDistribution& d) {
  const DistributionPlot plot = DistributionPlotOf(d.mean, d.sd, d.caseValue);
  auto* curve = new QLineSeries;
  curve->setObjectName(kControlCurveName);
  curve->setName(QStringLiteral("Controls"));
  for (const PlotPoint& point : plot.curve) curve->append(point.x, point.y);
  curve->setPen(QPen(kCurveColour, 2));
  auto* caseLine = new QLineSeries;
  caseLine->setObjectName(kCaseLineName);
  // The legend shows the case value to four significant digits, so 123.456 appears as "Case
  // (123.5)".
  caseLine->setName(QStringLiteral("Case (%1)").arg(d.caseValue, 0, 'g', 4));
  caseLine->append(plot.caseAt, 0);
  // The case line reaches plot.peak, while the y axis reaches plot.peak times kHeadroom. For
  // example, a peak of 0.04 gives an axis top of 0.044 before nice numbers round it.
  caseLine->append(plot.caseAt, plot.peak);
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
  x->setRange(plot.xMin, plot.xMax);
  y->setRange(0, plot.peak * kHeadroom);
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

void SaveViewPng(QWidget& view, const QString& path) {
  // grab captures the widget at its current on-screen size, so the PNG's size follows the window
  // rather than a fixed picture size.
  const QPixmap picture = view.grab();
  WriteFileAtomically(path, [&picture](QIODevice& file) { return picture.save(&file, "PNG"); });
}
