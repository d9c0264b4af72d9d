#pragma once
// Every analysis Quenlock offers, described once: its name on the command line, in JSON and in
// the page, its title for people, the fields it reads (each with its key in files of cases and
// JSON and its label in messages) and, for one score, its one-tailed question (limits.h). The
// command line's option table, the writers, the windows and the page read these descriptions, so
// that a value is named the same way wherever it appears.
//
// The worksheet's analysis, the regression of Y on X recovered from a paired t, reads the eight
// fields of the worksheet; the four other analyses of a single case read fields of one list, each
// its own in its own order.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The worksheet's analysis: the page's name for it, and its title.
inline constexpr std::string_view kWorksheetAnalysisName = "worksheet";
inline constexpr std::string_view kWorksheetAnalysisTitle =
    "The regression of Y on X, from a paired t";

enum class SingleCaseAnalysis { Score, Difference, StandardizedDifference, Regression };

inline constexpr std::array<SingleCaseAnalysis, 4> kSingleCaseAnalyses = {
    SingleCaseAnalysis::Score, SingleCaseAnalysis::Difference,
    SingleCaseAnalysis::StandardizedDifference, SingleCaseAnalysis::Regression};

// "score", "difference", "standardized-difference" or "regression": the command line's and the
// JSON's name of the analysis.
std::string_view AnalysisName(SingleCaseAnalysis analysis);
std::optional<SingleCaseAnalysis> AnalysisNamed(std::string_view name);
// "One score against the controls", ...: the analysis as the chooser of every front end offers it.
std::string_view AnalysisTitle(SingleCaseAnalysis analysis);
// Whether the analysis asks a one-tailed question of its own (limits.h's Tail): one score does;
// the others take the tail the case lies in.
constexpr bool AsksTail(SingleCaseAnalysis analysis) {
  return analysis == SingleCaseAnalysis::Score;
}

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

// In the order of kAllCaseFields.
inline constexpr std::array<CaseFieldInfo, kCaseFieldCount> kCaseFieldInfo = {{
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

constexpr const CaseFieldInfo& InfoOf(CaseField field) {
  return kCaseFieldInfo[static_cast<std::size_t>(field)];
}

// The command line's option for a field: "--case-x" for the key "case_x".
std::string OptionNameOf(std::string_view key);

// The key of the paired t, which only the worksheet's analysis reads.
inline constexpr std::string_view kPairedTKey = "t";

// The keys of the worksheet's eight fields in its order: the control sample's six statistics,
// then the case's two scores.
inline constexpr std::array<std::string_view, 8> kWorksheetFieldKeys = {
    InfoOf(CaseField::MeanX).key,
    InfoOf(CaseField::SdX).key,
    InfoOf(CaseField::MeanY).key,
    InfoOf(CaseField::SdY).key,
    kPairedTKey,
    InfoOf(CaseField::N).key,
    InfoOf(CaseField::CaseX).key,
    InfoOf(CaseField::CaseY).key};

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
