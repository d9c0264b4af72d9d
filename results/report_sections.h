#pragma once
// The viewer's text cut back into the reports it was built from, each beside the values of its
// report, so an export can put a report's sentence and plot with its own text.

#include <QString>
#include <vector>

#include "outputs/reported_case.h"

struct ReportSection {
  QString text;                            // empty for a report whose text could not be found
  const ReportedCase* reported = nullptr;  // none for text that belongs to no report
};

// Every report after the first begins with the hyphen line. When the text splits before those
// lines into as many parts as there are reports, part i goes with report i. Otherwise the text
// was edited, so the whole text comes first, on its own, and each report follows without text.
std::vector<ReportSection> SectionsOf(const QString& memoText,
                                      const std::vector<ReportedCase>& reports);
