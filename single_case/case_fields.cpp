/*
 * Turns analyses and fields into their names and back, and says which fields each analysis reads.
 * AnalysisName and InfoOf index constant tables by the enumerator's value, so each table must list
 * its entries in the order the enum declares them; AnalysisNamed searches the other way. FieldsOf
 * gives Score its four fields and every other analysis one shared list of eight, and Reads checks
 * membership in that list.
 */
#include "single_case/case_fields.h"

#include <algorithm>

namespace {

constexpr std::array<std::string_view, kSingleCaseAnalyses.size()> kAnalysisNames = {
    "score", "difference", "standardized-difference", "regression"};

constexpr std::array<CaseFieldInfo, kCaseFieldCount> kFieldInfo = {{
    {"mean", "Mean of the control sample:"},
    {"sd", "Standard deviation of the control sample:"},
    {"mean_x", "Mean of X in the control sample:"},
    {"sd_x", "Standard deviation of X in the control sample:"},
    {"mean_y", "Mean of Y in the control sample:"},
    {"sd_y", "Standard deviation of Y in the control sample:"},
    {"r", "Correlation between X and Y in the control sample:"},
    {"n", "Sample size:"},
    {"case", "Case's score:"},
    {"case_x", "Case's score on X:"},
    {"case_y", "Case's score on Y:"},
}};

// Score's fields, in the order it checks them.
constexpr std::array<CaseField, 4> kScoreFields = {CaseField::Mean, CaseField::Sd, CaseField::N,
                                                   CaseField::Case};
// The regression's fields stand where the worksheet's do, with r in place of the paired t.
constexpr std::array<CaseField, 8> kPairFields = {
    CaseField::MeanX, CaseField::SdX, CaseField::MeanY, CaseField::SdY,
    CaseField::R,     CaseField::N,   CaseField::CaseX, CaseField::CaseY};

}  // namespace

std::string_view AnalysisName(SingleCaseAnalysis analysis) {
  return kAnalysisNames[static_cast<std::size_t>(analysis)];
}

// Exact, case-sensitive comparison; a name that matches no analysis yields nullopt.
std::optional<SingleCaseAnalysis> AnalysisNamed(std::string_view name) {
  for (const SingleCaseAnalysis analysis : kSingleCaseAnalyses) {
    if (AnalysisName(analysis) == name) return analysis;
  }
  return std::nullopt;
}

const CaseFieldInfo& InfoOf(CaseField field) { return kFieldInfo[static_cast<std::size_t>(field)]; }

std::span<const CaseField> FieldsOf(SingleCaseAnalysis analysis) {
  // Difference, StandardizedDifference and Regression all fall through to kPairFields.
  if (analysis == SingleCaseAnalysis::Score) return kScoreFields;
  return kPairFields;
}

bool Reads(SingleCaseAnalysis analysis, CaseField field) {
  const auto fields = FieldsOf(analysis);
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}
