/*
 * Lays plain text out in lines and pages and paints it on a paged device. PageFiller takes one
 * character at a time. It wraps before a character that would pass the page width, expands tabs,
 * and starts a page at each form feed or when a page is full. PaintPages takes the width, line
 * height and lines per page from the painter's font and device, lays out the whole text and draws
 * only the pages asked for. PrintPlainText takes that range from the print dialog.
 */
#include "results_viewer/text_printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <limits>

namespace {

constexpr int kTabWidth = 8;
const QChar kLineFeed = QChar('\n');
const QChar kFormFeed = QChar('\f');
const QChar kTab = QChar('\t');
const QChar kSpace = QChar(' ');

// Fills lines and pages one character at a time, as a stream.
class PageFiller {
 public:
  PageFiller(const CharAdvance& advance, double pageWidth, int linesPerPage)
      : advance_(advance), pageWidth_(pageWidth), linesPerPage_(std::max(1, linesPerPage)) {
    // The layout always holds a page, so back() and pages.size() - 1 are valid even for empty
    // text.
    layout_.pages.emplace_back();
  }

  void Put(QChar ch) {
    if (ch == kLineFeed) {
      EndLine();
    } else if (ch == kFormFeed) {
      EndPage();
    } else if (ch == kTab) {
      // Pads to the next multiple of kTabWidth columns with at least one space: a tab after 5
      // characters adds 3, after 8 adds 8.
      do {
        PutVisible(kSpace);
      } while (line_.size() % kTabWidth != 0);
    } else {
      PutVisible(ch);
    }
  }

  TextLayout Finish() {
    // A trailing line feed has already ended the last line, so it adds no empty line.
    if (!line_.isEmpty()) EndLine();
    return std::move(layout_);
  }

 private:
  void PutVisible(QChar ch) {
    const double width = advance_(ch);
    // An empty line takes any character, however wide, so each line holds at least one.
    if (!line_.isEmpty() && lineWidth_ + width > pageWidth_) EndLine();
    line_ += ch;
    lineWidth_ += width;
  }

  void EndLine() {
    // A page opens only when a full page gets another line, so text ending on a page's last line
    // adds no empty page.
    if (layout_.pages.back().size() >= linesPerPage_) layout_.pages.emplace_back();
    layout_.pages.back().append(line_);
    line_.clear();
    lineWidth_ = 0;
  }

  // Text already on the line still belongs to the page being ended.
  void EndPage() {
    if (!line_.isEmpty()) EndLine();
    layout_.pages.emplace_back();
  }

  const CharAdvance& advance_;
  const double pageWidth_;
  const qsizetype linesPerPage_;
  TextLayout layout_;
  QString line_;
  double lineWidth_ = 0;
};

}  // namespace

int TextLayout::LineCount() const {
  int count = 0;
  for (const auto& page : pages) count += static_cast<int>(page.size());
  return count;
}

TextLayout LayOutText(const QString& text, const CharAdvance& advance, double pageWidth,
                      int linesPerPage) {
  PageFiller filler(advance, pageWidth, linesPerPage);
  for (const QChar ch : text) filler.Put(ch);
  return filler.Finish();
}

namespace {

// Pages first to last (0-based, inclusive) of the text as laid out for the painter's device.
TextLayout PaintPages(QPainter& painter, QPagedPaintDevice& device, const QFont& font,
                      const QString& text, std::size_t first, std::size_t last) {
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const double lineHeight = metrics.lineSpacing();
  // Whole lines only: a device 1000 high with a line spacing of 12.5 gives 80 lines.
  const int linesPerPage = static_cast<int>(painter.device()->height() / lineHeight);
  TextLayout layout = LayOutText(
      text, [&metrics](QChar ch) { return metrics.horizontalAdvance(ch); },
      painter.device()->width(), linesPerPage);

  // A range past the end stops at the last page; a first page beyond it draws nothing.
  last = std::min(last, layout.pages.size() - 1);
  for (std::size_t page = first; page <= last; ++page) {
    // The device already stands on a page for the first page drawn.
    if (page > first) StartNewPage(device);
    double baseline = metrics.ascent();
    for (const QString& line : layout.pages[page]) {
      painter.drawText(QPointF(0, baseline), line);
      baseline += lineHeight;
    }
  }
  return layout;
}

}  // namespace

TextLayout PrintPlainText(QPrinter& printer, const QFont& font, const QString& text) {
  // The print dialog's page range counts from 1; 0 stands for no bound.
  const bool ranged = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
  const std::size_t first = ranged ? static_cast<std::size_t>(printer.fromPage() - 1) : 0;
  const std::size_t last = ranged && printer.toPage() > 0
                               ? static_cast<std::size_t>(printer.toPage() - 1)
                               : std::numeric_limits<std::size_t>::max();
  QPainter painter;
  if (!painter.begin(&printer)) throw PrinterError("The printer could not be used");
  TextLayout layout = PaintPages(painter, printer, font, text, first, last);
  if (!painter.end()) throw PrinterError("The printer could not finish the job");
  return layout;
}

TextLayout PaintPlainText(QPainter& painter, QPagedPaintDevice& device, const QFont& font,
                          const QString& text) {
  return PaintPages(painter, device, font, text, 0, std::numeric_limits<std::size_t>::max());
}

void StartNewPage(QPagedPaintDevice& device) {
  if (!device.newPage()) throw PrinterError("The printer could not start a new page");
}
