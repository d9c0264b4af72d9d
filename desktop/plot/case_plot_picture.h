#pragma once
// The plot of a case drawn off-screen for files and printed pages: its two charts one above the
// other on a portrait picture of fixed size, whatever size a window shows them at.

#include <QGraphicsScene>
#include <QSize>
#include <QString>

#include "outputs/reported_case.h"

class QChart;
class QPainter;
class QRectF;

class CasePlotPicture {
 public:
  // In pixels at 96 per inch: the proportions of a page's printable area, large enough that the
  // texts keep their size when a PNG is opened at full size.
  static constexpr QSize kSize{800, 1000};

  explicit CasePlotPicture(const ReportedCase& reported);

  // Draws the picture scaled to fit target, keeping its proportions, centred horizontally.
  void Render(QPainter& painter, const QRectF& target);

 private:
  QGraphicsScene scene_;
};

// The picture as an SVG document.
QByteArray PlotSvg(const ReportedCase& reported);

// Each writes the whole file or nothing (gui_files/atomic_file.h) and throws FileWriteError when
// it cannot.
void SavePlotPng(const ReportedCase& reported, const QString& path);
void SavePlotSvg(const ReportedCase& reported, const QString& path);
void SavePlotPdf(const ReportedCase& reported, const QString& path);
