#pragma once
// The viewer's text exported for reading elsewhere: a PDF in the layout of printing, each report
// with when it was written and its summary sentence, and its plot on a page after its text when
// asked for; and one self-contained HTML file with each report's summary sentence, its text and
// its plot. Both files appear whole or not at all.

#include <QFont>
#include <QString>
#include <vector>

#include "desktop_models/report_log.h"

// sections are the log's parts; title is the document's. Throws PrinterError or
// std::runtime_error when the file cannot be made.
void SaveViewerPdf(const QString& path, const QString& title, const QFont& font,
                   const std::vector<LogSection>& sections, bool withPlots);

// title heads the page. Throws std::runtime_error when the file cannot be written.
void SaveViewerHtml(const QString& path, const QString& title,
                    const std::vector<LogSection>& sections);
