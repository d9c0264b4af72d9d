/*
 * Builds the two Qt charts of a case against its control sample from the point lists that
 * RegressionPlotOf and TDistributionPlotOf compute. Each public function makes a fresh QChart,
 * adds all its series, hides legend entries for lines the picture explains itself, and only then
 * calls AttachAxes, which binds every series already in the chart to one new pair of value axes. A
 * series added after AttachAxes would have no axes. The chart owns its series and axes once they
 * are added, and the caller owns the chart through the returned unique_ptr.
 */
#include "plot/case_charts.h"

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "outputs/apa_numbers.h"
#include "outputs/case_plot_data.h"

namespace {

const QColor kLineColour(0x1f, 0x4e, 0x79);
const QColor kBandColour(0x1f, 0x4e, 0x79, 0x30);  // translucent, so the line shows through it
const QColor kCaseColour(0xc0, 0x39, 0x2b);
const QColor kPredictedColour(0x1f, 0x4e, 0x79);
constexpr qreal kMarkerSize = 11;
constexpr int kStatisticDecimals = 2;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Chart and axis titles are drawn as HTML; what X and Y measure is plain text, so that a label
// such as "Age<65 group" shows whole.
QString LabelText(const std::string& utf8) { return Text(utf8).toHtmlEscaped(); }

// Points are appended in the order given, so the line runs through them in that order. A non-null
// parent takes ownership of the series as its QObject child.
QLineSeries* LineOf(const std::vector<PlotPoint>& points, QObject* parent) {
  auto* series = new QLineSeries(parent);
  for (const PlotPoint& point : points) series->append(point.x, point.y);
  return series;
}

// The region between two curves, owning both.
QAreaSeries* AreaBetween(const std::vector<PlotPoint>& upper, const std::vector<PlotPoint>& lower,
                         const QString& name, const QColor& fill) {
  // The area has no parent until a chart adopts it through addSeries. Its two edge lines are its
  // children, so they go wherever it goes.
  auto* area = new QAreaSeries;
  area->setUpperSeries(LineOf(upper, area));
  area->setLowerSeries(LineOf(lower, area));
  area->setName(name);
  area->setColor(fill);
  area->setBorderColor(fill);
  return area;
}

// A scatter series holding the single point. Its border takes the fill colour so that the marker
// shows as one solid shape.
QScatterSeries* Marker(const PlotPoint& point, const QString& name, const char* objectName,
                       QScatterSeries::MarkerShape shape, const QColor& colour) {
  auto* series = new QScatterSeries;
  series->setObjectName(objectName);
  series->setName(name);
  series->append(point.x, point.y);
  series->setMarkerShape(shape);
  series->setMarkerSize(kMarkerSize);
  series->setColor(colour);
  series->setBorderColor(colour);
  return series;
}

QLineSeries* Segment(const PlotPoint& from, const PlotPoint& to, const QString& name,
                     const QColor& colour) {
  // The two-point line has no parent; the chart takes it when it is added.
  auto* series = LineOf({from, to}, nullptr);
  series->setName(name);
  QPen pen(colour);
  pen.setStyle(Qt::DashLine);
  pen.setWidthF(2);
  series->setPen(pen);
  return series;
}

// Adds the series to the chart on one pair of axes with the given titles and ranges.
void AttachAxes(QChart& chart, const QString& xTitle, double xMin, double xMax,
                const QString& yTitle, double yMin, double yMax) {
  auto* x = new QValueAxis;
  auto* y = new QValueAxis;
  x->setTitleText(xTitle);
  y->setTitleText(yTitle);
  x->setRange(xMin, xMax);
  y->setRange(yMin, yMax);
  // Nice numbers can widen each range outward to round tick values, so the given bounds are the
  // least the axis shows rather than its exact ends.
  x->applyNiceNumbers();
  y->applyNiceNumbers();
  // "140" and "0.4" rather than "140.0" and "0.40".
  x->setLabelFormat(QStringLiteral("%g"));
  y->setLabelFormat(QStringLiteral("%g"));
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);
  // Only series already in the chart are attached, which is why each chart adds all its series
  // before calling this.
  for (QAbstractSeries* series : chart.series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
}

// Lines whose meaning the picture shows need no legend entry, which leaves room for the others.
void LeaveOutOfLegend(QChart& chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

std::unique_ptr<QChart> NewChart(const QString& title) {
  auto chart = std::make_unique<QChart>();
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

}  // namespace

std::unique_ptr<QChart> NewRegressionChart(const ReportedCase& reported) {
  const RegressionPlot plot = RegressionPlotOf(reported);
  const QString xLabel = LabelText(reported.labels.x);
  const QString yLabel = LabelText(reported.labels.y);
  // QString::arg puts yLabel in %1 and xLabel in %2, both already escaped because the title is
  // drawn as HTML.
  auto chart = NewChart(QStringLiteral("%1 predicted from %2").arg(yLabel, xLabel));

  QAreaSeries* band = AreaBetween(plot.bandUpper, plot.bandLower,
                                  QStringLiteral("95% prediction band"), kBandColour);
  // The object name lets the band be found again among the chart's series; the header's constants
  // serve the same purpose for the markers.
  band->setObjectName(kBandSeriesName);
  chart->addSeries(band);
  QLineSeries* line = LineOf(plot.line, nullptr);
  line->setName(QStringLiteral("Regression line"));
  line->setColor(kLineColour);
  chart->addSeries(line);
  // The regression line and the dashed discrepancy segment stay on the chart but get no legend
  // entry.
  LeaveOutOfLegend(*chart, line);
  QLineSeries* discrepancy =
      Segment(plot.predictedPoint, plot.casePoint, QStringLiteral("Discrepancy"), kCaseColour);
  chart->addSeries(discrepancy);
  LeaveOutOfLegend(*chart, discrepancy);
  chart->addSeries(Marker(plot.predictedPoint, QStringLiteral("Predicted score"),
                          kPredictedSeriesName, QScatterSeries::MarkerShapeRectangle,
                          kPredictedColour));
  chart->addSeries(Marker(plot.casePoint, QStringLiteral("Case"), kCaseSeriesName,
                          QScatterSeries::MarkerShapeCircle, kCaseColour));

  // The y range starts at the case's own score, so a case far outside the band is still on the
  // chart. For example, with a band running from 80 to 130 and a case at 140, the axis asks for 80
  // to 140 before nice numbers round it.
  double yMin = plot.casePoint.y;
  double yMax = plot.casePoint.y;
  for (const PlotPoint& point : plot.bandLower) yMin = std::min(yMin, point.y);
  for (const PlotPoint& point : plot.bandUpper) yMax = std::max(yMax, point.y);
  AttachAxes(*chart, xLabel, plot.xMin, plot.xMax, yLabel, yMin, yMax);
  return chart;
}

std::unique_ptr<QChart> NewTDistributionChart(const ReportedCase& reported) {
  const TDistributionPlot plot = TDistributionPlotOf(reported);
  const CaseResults& res = reported.results;
  // The t value is formatted once, to two decimals, and used in both the title and the case line's
  // legend name.
  const QString t = Text(StatisticText(res.tDiscrepancy, kStatisticDecimals));
  auto chart = NewChart(QStringLiteral("t(%1) = %2, one-tailed p %3")
                            .arg(res.df)
                            .arg(t, Text(PValueClause(res.pOneTailed))));

  // The tail's lower edge is a copy of its points laid on y = 0, so the shaded area runs from the
  // axis up to the density over the same x values.
  std::vector<PlotPoint> axis = plot.tail;
  for (PlotPoint& point : axis) point.y = 0;
  QAreaSeries* tail =
      AreaBetween(plot.tail, axis, QStringLiteral("Tail beyond the case's t"), kBandColour);
  tail->setObjectName(kTailSeriesName);
  chart->addSeries(tail);
  QLineSeries* density = LineOf(plot.density, nullptr);
  density->setName(QStringLiteral("t distribution, %1 df").arg(res.df));
  density->setColor(kLineColour);
  chart->addSeries(density);
  // The dashed case line rises from (t, 0) to the end of the tail taken as lying at the case's t:
  // the last tail point when t is negative, the first otherwise. Unlike the discrepancy in the
  // regression chart, it keeps its legend entry, whose name gives the value of t.
  const PlotPoint top = plot.t < 0 ? plot.tail.back() : plot.tail.front();
  chart->addSeries(Segment({plot.t, 0}, top, QStringLiteral("Case's t = %1").arg(t), kCaseColour));

  // The y axis runs from 0 to the highest point of the density, before nice numbers round it.
  double peak = 0;
  for (const PlotPoint& point : plot.density) peak = std::max(peak, point.y);
  AttachAxes(*chart, QStringLiteral("t"), plot.xMin, plot.xMax, QStringLiteral("Density"), 0, peak);
  return chart;
}
