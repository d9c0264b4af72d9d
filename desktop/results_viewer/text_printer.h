#pragma once
// Plain text onto the printer, the way a line printer would put it: from the top-left corner of the
// printable area downwards, no margins of its own. A line wider than the page continues on the next
// line, a page ends when the next line would not fit, a tab advances to the next multiple of eight
// columns and a form feed starts a new page. The layout is kept apart from the painting so that
// its line breaking and pagination can be checked without a printer.

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

class QFont;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

// A printer that cannot start the job or a new page.
class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The lines of each page in printing order.
struct TextLayout {
  std::vector<QStringList> pages;

  int PageCount() const { return static_cast<int>(pages.size()); }
  int LineCount() const;
};

// How far one character moves the pen, in the same unit as the page width.
using CharAdvance = std::function<double(QChar)>;

// Lays the text out on pages `pageWidth` wide holding `linesPerPage` lines. A line break ends a
// line; a last line without one is still printed. Every line holds at least one character, so
// even a page narrower than a character makes progress.
TextLayout LayOutText(const QString& text, const CharAdvance& advance, double pageWidth,
                      int linesPerPage);

// Prints the text in the font as one job and returns how it was laid out; a page range chosen in
// the print dialog prints only those pages. Throws PrinterError when the printer cannot be used.
TextLayout PrintPlainText(QPrinter& printer, const QFont& font, const QString& text);

// The same layout, painted from the top of the current page onwards by a painter already active
// on device, for a job that adds pages of its own. Throws PrinterError when a page cannot start.
TextLayout PaintPlainText(QPainter& painter, QPagedPaintDevice& device, const QFont& font,
                          const QString& text);

// Starts the next page of a job, or throws PrinterError.
void StartNewPage(QPagedPaintDevice& device);
