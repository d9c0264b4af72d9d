#pragma once
// The figures of an analysed case, column by column, as the CSV rows carry them. Each column knows
// its value and the precision the report prints it at, so the CSV file (full precision) and the
// case series table (the report's precision) show the same columns from one list.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/case_analysis.h"
#include "distrib/extended_real.h"

struct ResultColumn {
  std::string_view name;  // as in the CSV header
  int precision;          // decimals in the report; 0 for the integer df
  // Nothing where the chosen limits report no such figure.
  std::optional<ExtendedReal> (*value)(const CaseResults& results, LimitsChoice limits);
};

// The CSV columns after id, case_x and case_y, in order.
std::span<const ResultColumn> ResultColumns();

// The value at full precision, as the CSV rows write it; empty when there is none.
std::string FullPrecisionText(const ResultColumn& column, const CaseResults& results,
                              LimitsChoice limits);
// The value as the report prints it; empty when there is none.
std::string ReportPrecisionText(const ResultColumn& column, const CaseResults& results,
                                LimitsChoice limits);
