#include "results_viewer/viewer_export.h"

#include <QDateTime>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>

#include "analysis/report.h"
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
// printed ones; the document's title is what a PDF reader shows in its title bar.
void PaintPdf(const QString& pdfPath, const QString& title,
              const std::function<void(QPainter&, QPrinter&)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdfPath);
  printer.setDocName(title);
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

// A report's text with when it was written and, for a report with values, its summary sentence,
// after the separator line that begins every report but the first. The other analyses' reports
// end with their sentence already.
QString DatedText(const LogSection& section) {
  QString text = QString::fromStdString(section.text);
  if (!section.written) return text;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(section.written->time_since_epoch());
  QString heading =
      QStringLiteral("Written ") + QDateTime::fromMSecsSinceEpoch(ms.count())
                                       .toLocalTime()
                                       .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (section.values)
    heading += QStringLiteral("\nSummary: ") +
               QString::fromStdString(SummarizeCase(*section.values).plain);
  const QString separator = QString::fromLatin1(kReportSeparator.data(),
                                                static_cast<qsizetype>(kReportSeparator.size())) +
                            QChar('\n');
  const qsizetype at = text.startsWith(separator) ? separator.size() : 0;
  return text.insert(at, heading + QChar('\n'));
}

}  // namespace

void SaveViewerPdf(const QString& path, const QString& title, const QFont& font,
                   const std::vector<LogSection>& sections, bool withPlots) {
  // The printer writes to a file of its own; the finished file is then put in place whole.
  QTemporaryDir workspace;
  if (!workspace.isValid()) throw std::runtime_error("Cannot make a temporary folder for the PDF");
  const QString pdfPath = workspace.filePath(QStringLiteral("export.pdf"));
  PaintPdf(pdfPath, title, [&](QPainter& painter, QPrinter& printer) {
    if (!withPlots) {
      QStringList texts;
      for (const LogSection& section : sections) texts << DatedText(section);
      // The layout of Print All, which ends the text with a line break.
      PaintPlainText(painter, printer, font, texts.join(QChar('\n')) + QChar('\n'));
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
        PaintPlainText(painter, printer, font, DatedText(section) + QChar('\n'));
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
