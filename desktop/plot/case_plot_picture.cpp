/*
 * Draws a case's two charts off-screen and writes them to PNG, SVG or PDF. CasePlotPicture holds a
 * QGraphicsScene of fixed size kSize, with the regression chart in its top half and the
 * t-distribution chart in its bottom half, and Render scales that scene into whatever rectangle a
 * device offers. Each save function builds its own picture and paints it through Paint, which
 * throws when the painter cannot begin or end. The result is then handed to WriteFileAtomically.
 */
#include "plot/case_plot_picture.h"

#include <QBuffer>
#include <QChart>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <stdexcept>

#include "gui_files/atomic_file.h"
#include "plot/case_charts.h"

namespace {

// With kSize of 800 by 1000, the PNG is 1600 by 2000 pixels.
constexpr int kPngScale = 2;          // sharp on high-density screens and in print
constexpr int kPdfResolution = 1200;  // dots per inch, as the printer's high resolution
constexpr int kSvgResolution = 96;    // the pixels of CasePlotPicture::kSize are 1/96 inch
const QString kPictureTitle = QStringLiteral("Plot of a case against its control sample");

// Places a chart in the scene at the given rectangle; the scene owns it from then on.
void Place(QGraphicsScene& scene, std::unique_ptr<QChart> chart, const QRectF& where) {
  // The geometry is set before the scene takes the chart. The scene then owns it through the
  // released pointer.
  chart->setGeometry(where);
  scene.addItem(chart.release());
}

// Runs draw on a painter over the device; a painter that cannot start or finish leaves the file
// unwritten.
template <typename Draw>
void Paint(QPaintDevice& device, Draw draw) {
  QPainter painter;
  if (!painter.begin(&device)) throw std::runtime_error("The plot could not be drawn");
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  if (!painter.end()) throw std::runtime_error("The plot could not be finished");
}

}  // namespace

CasePlotPicture::CasePlotPicture(const ReportedCase& reported) {
  // For kSize 800 by 1000, half is 500: the regression chart fills y 0 to 500 and the t chart
  // fills y 500 to 1000.
  const qreal half = kSize.height() / 2.0;
  scene_.setSceneRect(0, 0, kSize.width(), kSize.height());
  // The SVG and PDF are not pre-filled as the PNG image is, so the scene's own white background is
  // what lies behind their charts.
  scene_.setBackgroundBrush(Qt::white);
  Place(scene_, NewRegressionChart(reported), QRectF(0, 0, kSize.width(), half));
  Place(scene_, NewTDistributionChart(reported), QRectF(0, half, kSize.width(), half));
}

void CasePlotPicture::Render(QPainter& painter, const QRectF& target) {
  // The target's left edge is shifted by half the spare width, while its top stays in place. For
  // example, a target of 1000 by 1000 fits as 800 by 1000, placed 100 to the right of the target's
  // left edge.
  QSizeF fitted = QSizeF(kSize).scaled(target.size(), Qt::KeepAspectRatio);
  const QRectF place(target.left() + (target.width() - fitted.width()) / 2, target.top(),
                     fitted.width(), fitted.height());
  scene_.render(&painter, place, scene_.sceneRect(), Qt::KeepAspectRatio);
}

void SavePlotPng(const ReportedCase& reported, const QString& path) {
  CasePlotPicture picture(reported);
  QImage image(CasePlotPicture::kSize * kPngScale, QImage::Format_ARGB32);
  // A fresh ARGB32 image holds undefined pixels, so it is filled white before anything is drawn.
  image.fill(Qt::white);
  Paint(image, [&](QPainter& painter) { picture.Render(painter, QRectF(image.rect())); });
  WriteFileAtomically(path, [&](QIODevice& file) { return image.save(&file, "PNG"); });
}

QByteArray PlotSvg(const ReportedCase& reported) {
  CasePlotPicture picture(reported);
  QBuffer buffer;
  // The SVG collects in memory, so PlotSvg can hand the bytes to any caller and SavePlotSvg can
  // write them in one call.
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(kSvgResolution);
  svg.setSize(CasePlotPicture::kSize);
  // A view box equal to kSize makes the SVG's user units the scene's pixels at 96 per inch.
  svg.setViewBox(QRect(QPoint(0, 0), CasePlotPicture::kSize));
  svg.setTitle(kPictureTitle);
  Paint(svg, [&](QPainter& painter) {
    picture.Render(painter, QRectF(QPointF(0, 0), CasePlotPicture::kSize));
  });
  return buffer.data();
}

void SavePlotSvg(const ReportedCase& reported, const QString& path) {
  WriteFileAtomically(path, PlotSvg(reported));
}

void SavePlotPdf(const ReportedCase& reported, const QString& path) {
  CasePlotPicture picture(reported);
  // The PDF is painted straight into the atomic writer's device. The callback returns true because
  // Paint's failures leave as exceptions instead.
  WriteFileAtomically(path, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setResolution(kPdfResolution);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(kPictureTitle);
    // The target is the painter's viewport on the A4 page at 1200 dots per inch; Render fits the
    // 800 by 1000 picture into it.
    Paint(pdf, [&](QPainter& painter) { picture.Render(painter, QRectF(painter.viewport())); });
    return true;
  });
}
