/*
 * Formats statistics, p values and percentages for running text, using fixed decimals from
 * FormatFixed.
 */
#include "outputs/apa_numbers.h"

#include "analysis/number_format.h"

namespace {

constexpr int kPDecimals = 3;
constexpr ExtendedReal kSmallestShownP = 0.001L;
constexpr int kPercentDecimals = 2;
constexpr ExtendedReal kSmallestShownPercent = 0.01L;
constexpr ExtendedReal kLargestShownPercent = 99.99L;

// This is true for texts made only of '-', '0' and '.', such as "-0.00".
bool RoundsToZero(const std::string& digits) {
  return digits.find_first_not_of("-0.") == std::string::npos;
}

}  // namespace

std::string StatisticText(ExtendedReal value, int decimals) {
  // For example, -0.004 at two decimals formats as "-0.00", which returns as "0.00"; -1.5 becomes
  // the minus sign followed by "1.50".
  std::string text = FormatFixed(value, 0, decimals);
  if (text.front() != '-') return text;
  if (RoundsToZero(text)) return text.substr(1);
  return std::string(kMinusSign) + text.substr(1);
}

std::string PValueClause(ExtendedReal p) {
  // Any p below .001 reads "< .001", whatever its size.
  if (p < kSmallestShownP) return "< " + FormatFixed(kSmallestShownP, 0, kPDecimals).substr(1);
  std::string text = FormatFixed(p, 0, kPDecimals);
  // For example, 0.0264 becomes "0.026" and then ".026"; a p of 1 stays "1.000".
  if (text.starts_with("0.")) text.erase(0, 1);
  return "= " + text;
}

std::string PercentText(ExtendedReal percent) {
  if (percent < kSmallestShownPercent)
    return "< " + FormatFixed(kSmallestShownPercent, 0, kPercentDecimals) + "%";
  if (percent > kLargestShownPercent)
    return "> " + FormatFixed(kLargestShownPercent, 0, kPercentDecimals) + "%";
  return FormatFixed(percent, 0, kPercentDecimals) + "%";
}

std::string PercentEstimateText(ExtendedReal percent) {
  std::string text = PercentText(percent);
  // Only the lower bound is reworded; "> 99.99%" stays as it is.
  if (text.starts_with("< ")) text.replace(0, 2, "below ");
  return text;
}
