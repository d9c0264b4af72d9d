/*
 * Reads and checks a single-case analysis's entries. CheckCaseFields goes through the analysis's
 * fields in order and hands each text to CheckCaseField. That function tests that the text is a
 * number, then that it is finite, then each field's range through RangeFault. Each accepted value
 * is stored twice: once as read, and once re-read from its text into the wide real. The sample
 * size is kept apart as a whole number. Once every field has passed, the difference analysis also
 * needs a positive variance of X - Y. The first fault returns at once, naming the field.
 */
#include "other_analyses/field_checks.h"

#include <cmath>
#include <optional>

#include "analysis/case_analysis.h"
#include "analysis/wide_reading.h"

namespace {

// The smallest n for analyses on n - 1 degrees of freedom; the regression, on n - 2, needs the
// larger one below.
constexpr std::int32_t kSmallestSampleOnNMinusOne = 2;
constexpr std::int32_t kSmallestRegressionSample = 4;

constexpr std::string_view kCorrelationFault =
    "The correlation must lie between -1 and 1 (both excluded).";
constexpr std::string_view kNoSpreadFault =
    "With these SDs and this correlation the difference between X and Y has no spread in the "
    "controls (the variance SD(X)^2 + SD(Y)^2 - 2 r SD(X) SD(Y) is not above 0).";

// All three SD fields share the one positivity check.
bool IsSd(CaseField field) {
  return field == CaseField::Sd || field == CaseField::SdX || field == CaseField::SdY;
}

// What is wrong with a value read as a number, for the fields with a range.
std::optional<std::string> RangeFault(SingleCaseAnalysis analysis, CaseField field, double value) {
  const std::string_view label = InfoOf(field).label;
  if (IsSd(field)) return CheckPositiveSD(label, value);
  if (field == CaseField::N) {
    // The lower bound, which depends on the analysis, is tested before the fixed upper bound, so a
    // too-small n always reports that fault first.
    if (auto fault = CheckSampleSizeFrom(label, value, SmallestSample(analysis))) return fault;
    if (value > kLargestSampleSize) return std::string(kSampleTooLargeMessage);
  }
  // Rejects r = ±1 and anything beyond; a NaN cannot reach this point because non-finite values
  // were turned away earlier.
  if (field == CaseField::R && !(std::fabs(value) < 1)) {
    return ValueFaultMessage(label, value, kCorrelationFault);
  }
  return std::nullopt;
}

}  // namespace

std::int32_t SmallestSample(SingleCaseAnalysis analysis) {
  return analysis == SingleCaseAnalysis::Regression ? kSmallestRegressionSample
                                                    : kSmallestSampleOnNMinusOne;
}

ExtendedReal DifferenceVariance(const SingleCaseInputs& in) {
  return DifferenceVariance(in.sdX, in.sdY, in.r);
}

std::variant<double, CaseFieldRejection> CheckCaseField(SingleCaseAnalysis analysis,
                                                        CaseField field, const std::string& text) {
  const std::string_view label = InfoOf(field).label;
  const FieldCheck check = CheckNumericField(text, label);
  // Text that does not read as a number stops the check before any range is tested.
  if (check.inputError) return CaseFieldRejection{field, check.message};
  // A pasted run of hundreds of digits reads as infinity; nothing sound can follow from it.
  if (!std::isfinite(check.value)) {
    return CaseFieldRejection{field, NonFiniteInputMessage(label, text)};
  }
  // Range faults are looked for only after the value is known to be finite.
  if (auto fault = RangeFault(analysis, field, check.value)) {
    return CaseFieldRejection{field, *fault};
  }
  return check.value;
}

CheckedCase CheckCaseFields(SingleCaseAnalysis analysis, const FieldTexts& texts) {
  SingleCaseInputs inputs;
  TypedSingleCaseValues typed;
  for (const CaseField field : FieldsOf(analysis)) {
    const auto checked = CheckCaseField(analysis, field, TextOf(texts, field));
    if (const auto* rejection = std::get_if<CaseFieldRejection>(&checked)) return *rejection;
    const double value = std::get<double>(checked);
    // n has no value slot (ValueSlot gives null for it), so it goes to its own integer member and
    // gets no wide reading.
    if (field == CaseField::N) {
      inputs.n = static_cast<std::int32_t>(value);
    } else {
      *ValueSlot(inputs, field) = value;
      *ValueSlot(typed, field) = ReadWide(TextOf(texts, field));
    }
  }
  // typed is set only once every field has passed, since any rejection returns earlier.
  inputs.typed = typed;
  // Only rounding can make this variance vanish for |r| < 1 (SDs whose squares underflow, say),
  // but the difference analysis divides by it.
  if (analysis == SingleCaseAnalysis::Difference && !(DifferenceVariance(inputs) > 0)) {
    // The focus goes to the correlation, and the message quotes r, even though the SDs share in
    // the fault.
    return CaseFieldRejection{
        CaseField::R, ValueFaultMessage(InfoOf(CaseField::R).label, static_cast<double>(inputs.r),
                                        kNoSpreadFault)};
  }
  return inputs;
}
