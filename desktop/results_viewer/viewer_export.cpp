#include "results_viewer/viewer_export.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "gui_files/atomic_file.h"
#include "outputs/summary_sentence.h"
#include "plot/case_plot_picture.h"
#include "results_viewer/text_printer.h"

namespace {

const QString kHtmlStyle = QStringLiteral(
    "body { font-family: sans-serif; margin: 2em auto; max-width: 64em; }\n"
    "pre { font-size: 0.85em; }\n"
    "svg { max-width: 100%; height: auto; }\n");

// A printer that writes PDF at the high resolution printing uses, so the pages are laid out as
// printed ones.
void PaintPdf(const QString& pdfPath, const std::function<void(QPainter&, QPrinter&)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdfPath);
  QPainter painter;
  if (!painter.begin(&printer)) throw PrinterError("The PDF file could not be started");
  paint(painter, printer);
  if (!painter.end()) throw PrinterError("The PDF file could not be finished");
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("Cannot read the PDF file just made: " +
                             file.errorString().toStdString());
  return file.readAll();
}

// The SVG document without its XML declaration, ready to sit inside HTML.
QByteArray InlineSvg(const ReportedCase& reported) {
  const QByteArray svg = PlotSvg(reported);
  return svg.mid(std::max<qsizetype>(0, svg.indexOf("<svg")));
}

QByteArray ViewerHtml(const QString& title, const std::vector<LogSection>& sections) {
  QByteArray html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<title>" + title.toHtmlEscaped().toUtf8() + "</title>\n";
  html += "<style>\n" + kHtmlStyle.toUtf8() + "</style>\n</head>\n<body>\n";
  for (const LogSection& section : sections) {
    html += "<section>\n";
    if (section.values)
      html += "<p>" + QByteArray::fromStdString(SummarizeCase(*section.values).html) + "</p>\n";
    if (!section.text.empty())
      html += "<pre>" + QString::fromStdString(section.text).toHtmlEscaped().toUtf8() + "</pre>\n";
    if (section.values) html += "<figure>\n" + InlineSvg(*section.values) + "</figure>\n";
    html += "</section>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace

void SaveViewerPdf(const QString& path, const QFont& font, const QString& text,
                   const std::vector<LogSection>& sections, bool withPlots) {
  // The printer writes to a file of its own; the finished file is then put in place whole.
  QTemporaryDir workspace;
  if (!workspace.isValid()) throw std::runtime_error("Cannot make a temporary folder for the PDF");
  const QString pdfPath = workspace.filePath(QStringLiteral("export.pdf"));
  PaintPdf(pdfPath, [&](QPainter& painter, QPrinter& printer) {
    if (!withPlots) {
      PaintPlainText(painter, printer, font, text + QChar('\n'));  // as Print All sends it
      return;
    }
    bool pageInUse = false;
    const auto nextPage = [&] {
      if (pageInUse) StartNewPage(printer);
      pageInUse = true;
    };
    for (const LogSection& section : sections) {
      if (!section.text.empty()) {
        nextPage();
        PaintPlainText(painter, printer, font, QString::fromStdString(section.text) + QChar('\n'));
      }
      if (section.values) {
        nextPage();
        const QRectF page(0, 0, painter.device()->width(), painter.device()->height());
        CasePlotPicture(*section.values).Render(painter, page);
      }
    }
  });
  WriteFileAtomically(path, ReadAll(pdfPath));
}

void SaveViewerHtml(const QString& path, const QString& title,
                    const std::vector<LogSection>& sections) {
  WriteFileAtomically(path, ViewerHtml(title, sections));
}
