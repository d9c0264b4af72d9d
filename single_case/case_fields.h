#pragma once
// The four analyses of a single case and the values each reads. The fields are one list for all
// four, so that a file of cases, the command line and the window name a value the same way
// wherever it appears; each analysis reads its own fields in its own order.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class SingleCaseAnalysis { Score, Difference, StandardizedDifference, Regression };

inline constexpr std::array<SingleCaseAnalysis, 4> kSingleCaseAnalyses = {
    SingleCaseAnalysis::Score, SingleCaseAnalysis::Difference,
    SingleCaseAnalysis::StandardizedDifference, SingleCaseAnalysis::Regression};

// "score", "difference", "standardized-difference" or "regression": the command line's and the
// JSON's name of the analysis.
std::string_view AnalysisName(SingleCaseAnalysis analysis);
std::optional<SingleCaseAnalysis> AnalysisNamed(std::string_view name);

enum class CaseField { Mean, Sd, MeanX, SdX, MeanY, SdY, R, N, Case, CaseX, CaseY };
inline constexpr int kCaseFieldCount = 11;
inline constexpr std::array<CaseField, kCaseFieldCount> kAllCaseFields = {
    CaseField::Mean,  CaseField::Sd,    CaseField::MeanX, CaseField::SdX,
    CaseField::MeanY, CaseField::SdY,   CaseField::R,     CaseField::N,
    CaseField::Case,  CaseField::CaseX, CaseField::CaseY};

struct CaseFieldInfo {
  // The field's name in a file of cases and in JSON; the command line's option is "--" and this
  // with '-' for '_'.
  std::string_view key;
  // The field's name in messages.
  std::string_view label;
};

const CaseFieldInfo& InfoOf(CaseField field);

// The fields the analysis reads, in the order it checks them.
std::span<const CaseField> FieldsOf(SingleCaseAnalysis analysis);

bool Reads(SingleCaseAnalysis analysis, CaseField field);

// The entries as typed, one per field; the fields an analysis does not read are ignored.
using FieldTexts = std::array<std::string, kCaseFieldCount>;

inline std::string& TextOf(FieldTexts& texts, CaseField field) {
  return texts[static_cast<std::size_t>(field)];
}
inline const std::string& TextOf(const FieldTexts& texts, CaseField field) {
  return texts[static_cast<std::size_t>(field)];
}
