/*
 * Cuts the memo's text before each line of 36 hyphens and pairs part i with report i when the
 * counts match. Otherwise it returns the whole text as one unpaired section, followed by each
 * report with empty text. An empty report list always takes that second path.
 */
#include "results/report_sections.h"

#include <QStringList>

namespace {

const QString kReportSeparator(36, QChar('-'));

// A separator on the first line starts no new part, because current is still empty. So "A", sep,
// "B" gives the parts "A" and "sep\nB", and every later part begins with its own separator line.
QStringList SplitBeforeSeparators(const QString& text) {
  QStringList parts;
  QStringList current;
  for (const QString& line : text.split(QChar('\n'))) {
    if (line == kReportSeparator && !current.isEmpty()) {
      parts << current.join(QChar('\n'));
      current.clear();
    }
    current << line;
  }
  parts << current.join(QChar('\n'));
  return parts;
}

}  // namespace

std::vector<ReportSection> SectionsOf(const QString& memoText,
                                      const std::vector<ReportedCase>& reports) {
  std::vector<ReportSection> sections;
  const QStringList parts = SplitBeforeSeparators(memoText);
  if (!reports.empty() && parts.size() == static_cast<qsizetype>(reports.size())) {
    for (std::size_t i = 0; i < reports.size(); ++i)
      sections.push_back({parts[static_cast<qsizetype>(i)], &reports[i]});
    return sections;
  }
  sections.push_back({memoText, nullptr});
  for (const ReportedCase& reported : reports) sections.push_back({QString(), &reported});
  return sections;
}
