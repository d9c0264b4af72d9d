#pragma once
// The figures of an analysed case, column by column, as the CSV rows carry them. Each column knows
// its value and the precision the report prints it at, so the CSV file (full precision) and the
// case series table (the report's precision) show the same columns from one list.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/case_analysis.h"
#include "distrib/extended_real.h"

struct ResultColumn {
  std::string_view name;     // as in the CSV header
  std::string_view heading;  // as a table heads it for people to read
  int precision;             // decimals in the report; 0 for the integer df
  bool ofControls;           // a figure of the control sample alone, the case's scores aside
  // Nothing where the chosen limits report no such figure.
  std::optional<ExtendedReal> (*value)(const CaseResults& results, LimitsChoice limits);
  // Its error bound in exact mode; none for df.
  ExtendedReal ExactErrors::*error;
};

// How a table heads, for people to read, the columns the CSV names id, case_x and case_y, the
// six control statistics (in the order of kControlColumns) and the message.
inline constexpr std::string_view kIdHeading = "ID";
inline constexpr std::string_view kCaseXHeading = "Case X";
inline constexpr std::string_view kCaseYHeading = "Case Y";
inline constexpr std::array<std::string_view, 6> kControlHeadings = {"Mean X", "SD X",     "Mean Y",
                                                                     "SD Y",   "t (X, Y)", "n"};
inline constexpr std::string_view kMessageHeading = "Message";

// The CSV columns after id, case_x and case_y, in order.
std::span<const ResultColumn> ResultColumns();
// Indexes into ResultColumns() in the order a clinician reads them: the p values, Z-OP and the
// percentage with their limits, then the technical figures behind them (the equation, the
// predicted score, the discrepancy and its t) in the CSV's order. The CSV keeps its own order.
std::vector<std::size_t> ClinicalFirstOrder();

// The value at full precision, as the CSV rows write it; empty when there is none.
std::string FullPrecisionText(const ResultColumn& column, const CaseResults& results,
                              LimitsChoice limits);
// The value as the report prints it; empty when there is none.
std::string ReportPrecisionText(const ResultColumn& column, const CaseResults& results,
                                LimitsChoice limits);
