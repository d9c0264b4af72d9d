#pragma once
// How many pages a PDF file written by Qt holds, read from its page objects.

#include <QString>

int PdfPageCount(const QString& path);
