/*
 * Keeps one table of the sixteen result columns in CSV order, which every caller indexes into.
 * ResultColumns hands the table out whole, and ClinicalFirstOrder reorders indexes into it by
 * column name. The two text functions format one column of one case's results: at full precision
 * for the CSV, or at the report's decimals for tables. Both call the column's getter first, so a
 * figure that the chosen limits leave out gives empty text in either.
 */
#include "cases/result_columns.h"

#include <algorithm>
#include <array>

#include "analysis/number_format.h"

namespace {

// The report's own formats: %3.4f for r, the equation, the standard error, t and the p values,
// %7.3f for the predicted score, %2.3f and %3.3f for Z-OP and its limits, %1.6f for the
// percentage and %3.4f for its limits.
constexpr int kFourPlaces = 4;
constexpr int kThreePlaces = 3;
constexpr int kSixPlaces = 6;
// kInteger is both df's precision and the marker that both text functions test in order to print a
// whole number, so a column given 0 decimals would print as an integer.
constexpr int kInteger = 0;

// The lower Z-OP limit is kept for two-sided and one-sided lower limits, and the upper one for
// two-sided and one-sided upper; with OneSidedLower, zop_upper reads as nothing.
bool HasLower(LimitsChoice limits) { return limits != LimitsChoice::OneSidedUpper; }
bool HasUpper(LimitsChoice limits) { return limits != LimitsChoice::OneSidedLower; }

using Value = std::optional<ExtendedReal>;

// Its order is the CSV's column order and the index every other function uses; df alone has a null
// error pointer, which FullPrecisionText checks before following it.
const std::array<ResultColumn, 16> kColumns = {{
    {"r", "r", kFourPlaces, true,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.r; }, &ExactErrors::r},
    {"intercept", "Intercept", kFourPlaces, true,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.intercept; },
     &ExactErrors::intercept},
    {"slope", "Slope", kFourPlaces, true,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.slope; }, &ExactErrors::slope},
    {"se_est", "SE of estimate", kFourPlaces, true,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.seEst; }, &ExactErrors::seEst},
    {"predicted", "Predicted Y", kThreePlaces, false,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.predicted; },
     &ExactErrors::predicted},
    {"discrepancy", "Discrepancy", kFourPlaces, false,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.discrepancy; },
     &ExactErrors::discrepancy},
    {"t", "t", kFourPlaces, false,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.tDiscrepancy; },
     &ExactErrors::tDiscrepancy},
    {"df", "df", kInteger, true,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.df; }, nullptr},
    {"p_one_tailed", "p one-tailed", kFourPlaces, false,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.pOneTailed; },
     &ExactErrors::pOneTailed},
    {"p_two_tailed", "p two-tailed", kFourPlaces, false,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.pTwoTailed; },
     &ExactErrors::pTwoTailed},
    {"zop", "Z-OP", kThreePlaces, false,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.zop; }, &ExactErrors::zop},
    {"zop_lower", "Z-OP lower", kThreePlaces, false,
     [](const CaseResults& res, LimitsChoice limits) -> Value {
       return HasLower(limits) ? Value(res.zLower) : std::nullopt;
     },
     &ExactErrors::zLower},
    {"zop_upper", "Z-OP upper", kThreePlaces, false,
     [](const CaseResults& res, LimitsChoice limits) -> Value {
       return HasUpper(limits) ? Value(res.zUpper) : std::nullopt;
     },
     &ExactErrors::zUpper},
    {"pct", "% more extreme", kSixPlaces, false,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.pct; }, &ExactErrors::pct},
    {"pct_lower", "% lower", kFourPlaces, false,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.pctLower; },
     &ExactErrors::pctLower},
    {"pct_upper", "% upper", kFourPlaces, false,
     [](const CaseResults& res, LimitsChoice) -> Value { return res.pctUpper; },
     &ExactErrors::pctUpper},
}};

// Matched against kColumns by name, so a name here that matches no column adds nothing to the
// order.
constexpr std::array<std::string_view, 8> kClinicalColumns = {"p_one_tailed", "p_two_tailed", "zop",
                                                              "zop_lower",    "zop_upper",    "pct",
                                                              "pct_lower",    "pct_upper"};

}  // namespace

std::span<const ResultColumn> ResultColumns() { return kColumns; }

// With the table as it stands the result is 8 to 15 (p_one_tailed up to pct_upper) and then 0 to 7
// (r up to df): the first loop takes the named columns in this list's order, and the second takes
// the rest in table order.
std::vector<std::size_t> ClinicalFirstOrder() {
  std::vector<std::size_t> order;
  for (const std::string_view name : kClinicalColumns) {
    for (std::size_t k = 0; k < kColumns.size(); ++k)
      if (kColumns[k].name == name) order.push_back(k);
  }
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    if (std::find(kClinicalColumns.begin(), kClinicalColumns.end(), kColumns[k].name) ==
        kClinicalColumns.end())
      order.push_back(k);
  }
  return order;
}

std::string FullPrecisionText(const ResultColumn& column, const CaseResults& results,
                              LimitsChoice limits) {
  // A value that the limits choice leaves out ends here as an empty string, before the precision
  // or the mode is looked at.
  const Value value = column.value(results, limits);
  if (!value) return std::string();
  // df is cast to long long so that it prints as a whole number, such as "18".
  if (column.precision == kInteger) return std::to_string(static_cast<long long>(*value));
  // Exact mode's values print only the digits their error bounds leave certain.
  if (results.exact && column.error != nullptr) {
    // The member pointer picks this column's own bound out of the case's ExactErrors.
    return FormatCertain(*value, (*results.exact).*column.error);
  }
  return FormatRoundTrip(*value);
}

std::string ReportPrecisionText(const ResultColumn& column, const CaseResults& results,
                                LimitsChoice limits) {
  const Value value = column.value(results, limits);
  if (!value) return std::string();
  // Both branches use the report's decimals, so a table cell reads as the printed report does; for
  // example, a predicted Y shows 3 decimals.
  if (column.precision == kInteger) return FormatInteger(static_cast<long long>(*value), 0);
  return FormatFixed(*value, 0, column.precision);
}
