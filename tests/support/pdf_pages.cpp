#include "support/pdf_pages.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString content = QString::fromLatin1(file.readAll());
  // "/Type /Pages" is the page tree, not a page.
  static const QRegularExpression kPageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
  return static_cast<int>(content.count(kPageObject));
}

QString PdfText(const QString& path) {
  constexpr int kTimeoutMs = 30000;  // a few pages take well under a second
  QProcess process;
  // -raw keeps the order the text was drawn in, so lines are not split into columns.
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
  if (!process.waitForFinished(kTimeoutMs) || process.exitCode() != 0)
    return QStringLiteral("<pdftotext failed>");
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}
