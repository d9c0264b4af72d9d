/*
 * Builds the explanatory line for a rejected paired t. It gives the correlation the t implies and
 * why that is out of range, then the range of |t| that the header's bounds allow, rounded inwards
 * to two decimals. Explained attaches that line to the impossible-t message only.
 */
#include "analysis/impossible_t.h"

#include <cmath>

#include "analysis/case_analysis.h"
#include "analysis/number_format.h"

namespace {

// A message's line break, as every message of the windows writes it.
constexpr char kLineBreak = '\r';
constexpr int kRDecimals = 3;
constexpr int kTDecimals = 2;
const ExtendedReal kTScale = std::pow(10.0L, kTDecimals);

std::string Fixed(ExtendedReal value, int decimals) { return FormatFixed(value, 0, decimals); }

std::string Why(const CaseInputs& in) {
  // t = 0 is answered before any correlation is derived from it.
  if (in.t == 0) return "A t of 0 would mean equal means of X and Y.";
  const ExtendedReal r = CorrelationFromPairedT(in, in.t);
  const std::string implied = "The correlation of X and Y it implies would be ";
  // Only a negative r gets the below-0 wording; every other r reaching here is reported as not
  // below 1.
  if (r < 0) return implied + Fixed(r, kRDecimals) + ", below 0.";
  return implied + Fixed(r, kRDecimals) + ", not below 1.";
}

std::string Fits(const std::optional<FittingTRange>& range) {
  if (!range) return "With equal means no t fits the other five figures.";
  // ceil raises the lowest end and floor lowers the upper one, so both shown ends fit: a lowest of
  // 2.3412 shows as 2.35 and a below of 5.678 as 5.67.
  const std::string lowest = Fixed(std::ceil(range->lowest * kTScale) / kTScale, kTDecimals);
  if (!range->below)
    return "A t of at least " + lowest + " (either sign) fits the other five figures.";
  const std::string below = Fixed(std::floor(*range->below * kTScale) / kTScale, kTDecimals);
  return "A t from " + lowest + " to " + below + " (either sign) fits the other five figures.";
}

}  // namespace

std::optional<FittingTRange> FittingPairedT(const CaseInputs& in) {
  const ExtendedReal scaled =
      std::sqrt(static_cast<ExtendedReal>(in.n)) * std::fabs(in.meanX - in.meanY);
  // scaled is sqrt(n) |mX - mY|, which is 0 only for equal means.
  if (scaled == 0) return std::nullopt;
  FittingTRange range;
  range.lowest = scaled / std::sqrt(in.sdX * in.sdX + in.sdY * in.sdY);
  // Equal SDs leave below unset, meaning no upper bound.
  if (in.sdX != in.sdY) range.below = scaled / std::fabs(in.sdX - in.sdY);
  return range;
}

std::string ImpossibleTReason(const CaseInputs& inputs) {
  return Why(inputs) + " " + Fits(FittingPairedT(inputs));
}

FieldRejection Explained(FieldRejection rejection, const CaseInputs& inputs) {
  if (rejection.message == kImpossibleTMessage)
    rejection.message += kLineBreak + ImpossibleTReason(inputs);
  return rejection;
}
