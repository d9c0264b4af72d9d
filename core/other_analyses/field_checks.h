#pragma once
// The checks of a single-case analysis's entries, field by field in the analysis's order, each
// stopping the analysis at its first fault with a message that names the field: entries that are
// not numbers, SDs not above 0, sample sizes too small or too large for the analysis, a
// correlation outside (-1, 1), and controls whose difference between X and Y has no spread.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "analysis/input_checks.h"
#include "descriptions/analyses.h"
#include "distrib/extended_real.h"
#include "distrib/wide_real.h"

// The fields as typed, read to the wide real: the analyses compute from these, since their steps
// from the inputs to the statistics can need more digits than a double holds.
struct TypedSingleCaseValues {
  WideReal mean = 0, sd = 0;
  WideReal meanX = 0, sdX = 0, meanY = 0, sdY = 0, r = 0;
  WideReal caseScore = 0, caseX = 0, caseY = 0;

  bool operator==(const TypedSingleCaseValues&) const = default;
};

// The values of the fields, as read; each analysis reads its own.
struct SingleCaseInputs {
  ExtendedReal mean = 0, sd = 0;
  ExtendedReal meanX = 0, sdX = 0, meanY = 0, sdY = 0, r = 0;
  std::int32_t n = 0;
  ExtendedReal caseScore = 0, caseX = 0, caseY = 0;
  // Set where the values were read from texts (CheckCaseFields); the analyses otherwise take the
  // values above as exact.
  std::optional<TypedSingleCaseValues> typed{};

  bool operator==(const SingleCaseInputs&) const = default;
};

// The member holding a field's value, for SingleCaseInputs or TypedSingleCaseValues, const or
// not; null for n, a whole number held apart.
template <typename Inputs>
auto ValueSlot(Inputs& in, CaseField field) -> decltype(&in.mean) {
  switch (field) {
    case CaseField::Mean:
      return &in.mean;
    case CaseField::Sd:
      return &in.sd;
    case CaseField::MeanX:
      return &in.meanX;
    case CaseField::SdX:
      return &in.sdX;
    case CaseField::MeanY:
      return &in.meanY;
    case CaseField::SdY:
      return &in.sdY;
    case CaseField::R:
      return &in.r;
    case CaseField::Case:
      return &in.caseScore;
    case CaseField::CaseX:
      return &in.caseX;
    case CaseField::CaseY:
      return &in.caseY;
    case CaseField::N:
      break;
  }
  return nullptr;
}

struct CaseFieldRejection {
  CaseField field;  // the field that should receive the focus
  std::string message;
  MessageKind kind = MessageKind::Warning;

  bool operator==(const CaseFieldRejection&) const = default;
};

using CheckedCase = std::variant<SingleCaseInputs, CaseFieldRejection>;

// The smallest control sample an analysis takes: n - 1 degrees of freedom need 2, the
// regression's n - 2 need 4.
std::int32_t SmallestSample(SingleCaseAnalysis analysis);

CheckedCase CheckCaseFields(SingleCaseAnalysis analysis, const FieldTexts& texts);

// One field's checks alone, as CheckCaseFields makes them: the value read, or the rejection. For
// a batch whose rows share a value, so that a fault in it is said once rather than once a row.
std::variant<double, CaseFieldRejection> CheckCaseField(SingleCaseAnalysis analysis,
                                                        CaseField field, const std::string& text);

// sX² + sY² - 2 r sX sY, the controls' variance of the difference between X and Y, as
// (sX - sY)² + 2 (1 - r) sX sY, which keeps its relative accuracy for r near 1 and nearly equal
// SDs, where the first form cancels.
template <typename Real>
Real DifferenceVariance(Real sdX, Real sdY, Real r) {
  const Real spread = sdX - sdY;
  return spread * spread + 2 * (1 - r) * sdX * sdY;
}
ExtendedReal DifferenceVariance(const SingleCaseInputs& in);
