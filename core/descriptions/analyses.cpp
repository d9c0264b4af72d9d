/*
 * Describes each single-case analysis through a words table that is indexed by the enum's value.
 * It also maps field keys to command-line options and gives each analysis its list of fields.
 */
#include "descriptions/analyses.h"

#include <algorithm>

namespace {

struct AnalysisWords {
  std::string_view name;
  std::string_view title;
};

// In the order of kSingleCaseAnalyses.
// Short enough for a chooser's closed box on a tablet's page (some 45 characters).
constexpr std::array<AnalysisWords, kSingleCaseAnalyses.size()> kAnalysisWords = {{
    {"score", "One score against the controls"},
    {"difference", "The difference of two scores on one scale"},
    {"standardized-difference", "The standardized difference of two scores"},
    {"regression", "The regression of Y on X, with r given"},
}};

constexpr std::array<CaseField, 4> kScoreFields = {CaseField::Mean, CaseField::Sd, CaseField::N,
                                                   CaseField::Case};
// The regression's fields stand where the worksheet's do, with r in place of the paired t.
constexpr std::array<CaseField, 8> kPairFields = {
    CaseField::MeanX, CaseField::SdX, CaseField::MeanY, CaseField::SdY,
    CaseField::R,     CaseField::N,   CaseField::CaseX, CaseField::CaseY};

}  // namespace

// The index relies on kAnalysisWords following the enum's order: Score 0, Difference 1,
// StandardizedDifference 2, Regression 3.
std::string_view AnalysisName(SingleCaseAnalysis analysis) {
  return kAnalysisWords[static_cast<std::size_t>(analysis)].name;
}

// A linear search over the four names; any other name gives nothing, including "worksheet", which
// no SingleCaseAnalysis carries.
std::optional<SingleCaseAnalysis> AnalysisNamed(std::string_view name) {
  for (const SingleCaseAnalysis analysis : kSingleCaseAnalyses) {
    if (AnalysisName(analysis) == name) return analysis;
  }
  return std::nullopt;
}

std::string_view AnalysisTitle(SingleCaseAnalysis analysis) {
  return kAnalysisWords[static_cast<std::size_t>(analysis)].title;
}

// For example, "mean_y" becomes "--mean-y".
std::string OptionNameOf(std::string_view key) {
  std::string option = "--" + std::string(key);
  std::replace(option.begin(), option.end(), '_', '-');
  return option;
}

// Each analysis but Score reads the eight pair fields, with r where the worksheet has the paired
// t.
std::span<const CaseField> FieldsOf(SingleCaseAnalysis analysis) {
  if (analysis == SingleCaseAnalysis::Score) return kScoreFields;
  return kPairFields;
}

bool Reads(SingleCaseAnalysis analysis, CaseField field) {
  const auto fields = FieldsOf(analysis);
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}
