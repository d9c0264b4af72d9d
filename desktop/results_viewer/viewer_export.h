#pragma once
// The viewer's text exported for reading elsewhere: a PDF in the layout of printing, with each
// report's plot on a page after its text when asked for; and one self-contained HTML file with
// each report's summary sentence, its text and its plot. Both files appear whole or not at all.

#include <QFont>
#include <QString>
#include <vector>

#include "desktop_models/report_log.h"

// text is the whole log's, sections its parts. Throws PrinterError or std::runtime_error when the
// file cannot be made.
void SaveViewerPdf(const QString& path, const QFont& font, const QString& text,
                   const std::vector<LogSection>& sections, bool withPlots);

// title heads the page. Throws std::runtime_error when the file cannot be written.
void SaveViewerHtml(const QString& path, const QString& title,
                    const std::vector<LogSection>& sections);
