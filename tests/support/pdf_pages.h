#pragma once
// How many pages a PDF file written by Qt holds, read from its page objects, and the text on
// them as pdftotext (poppler-utils) reads it.

#include <QString>

int PdfPageCount(const QString& path);

// The text of every page with each run of white space made one space, or "<pdftotext failed>".
QString PdfText(const QString& path);
