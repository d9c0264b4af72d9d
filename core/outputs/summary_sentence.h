#pragma once
// One paragraph that says what a report says, ready to paste into a written report: the obtained
// and predicted scores, the discrepancy's direction and test, Z-OP and the percentage of the
// control population with a more extreme discrepancy, each with the limits the report chose.

#include <string>

#include "outputs/reported_case.h"

struct SummarySentence {
  std::string plain;  // UTF-8
  std::string html;   // an HTML fragment: escaped, with italic statistical symbols
};

SummarySentence SummarizeCase(const ReportedCase& reported);
