#include "tests/support/pdf_pages.h"

#include <QFile>
#include <QRegularExpression>

int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString content = QString::fromLatin1(file.readAll());
  // "/Type /Pages" is the page tree, not a page.
  static const QRegularExpression kPageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
  return static_cast<int>(content.count(kPageObject));
}
