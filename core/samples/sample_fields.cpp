#include "samples/sample_fields.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "analysis/case_analysis.h"
#include "analysis/input_checks.h"

namespace {

// Enough digits that a correlation recovered from a published t gives the same results as the
// worksheet's own recovery to the printed decimals, few enough to read.
constexpr int kCorrelationDigits = 10;

// The positions of a sample's statistics, in the worksheet's order.
enum SampleStat { kMeanX, kSdX, kMeanY, kSdY, kT, kN };

}  // namespace

std::optional<std::string> CorrelationTextOf(const ControlSample& sample) {
  if (sample.HoldsR()) return sample.r;
  std::array<std::string, NumFields> texts;
  std::copy(sample.stats.begin(), sample.stats.end(), texts.begin());
  const CheckedFields checked = CheckFields(texts, DefaultFieldLabels(), kSampleStatCount);
  const auto* inputs = std::get_if<CaseInputs>(&checked);
  if (inputs == nullptr || inputs->t == 0) return std::nullopt;
  // A paired t is given without its sign; r does not depend on it.
  const ExtendedReal r = CorrelationFromPairedT(*inputs, inputs->t);
  if (!(std::fabs(r) < 1)) return std::nullopt;
  char text[32];
  std::snprintf(text, sizeof text, "%.*Lg", kCorrelationDigits, static_cast<long double>(r));
  return std::string(text);
}

FieldTexts SampleFieldTexts(const ControlSample& sample, SampleSide side) {
  const auto& stats = sample.stats;
  const bool x = side == SampleSide::X;
  FieldTexts texts;
  TextOf(texts, CaseField::Mean) = stats[x ? kMeanX : kMeanY];
  TextOf(texts, CaseField::Sd) = stats[x ? kSdX : kSdY];
  TextOf(texts, CaseField::MeanX) = stats[kMeanX];
  TextOf(texts, CaseField::SdX) = stats[kSdX];
  TextOf(texts, CaseField::MeanY) = stats[kMeanY];
  TextOf(texts, CaseField::SdY) = stats[kSdY];
  TextOf(texts, CaseField::N) = stats[kN];
  TextOf(texts, CaseField::R) = CorrelationTextOf(sample).value_or("");
  return texts;
}

SampleIdentity IdentityFor(const ControlSample& sample, SingleCaseAnalysis analysis,
                           SampleSide side) {
  SampleIdentity identity = sample.Identity();
  if (analysis == SingleCaseAnalysis::Score && side == SampleSide::Y) identity.labelX.clear();
  if (analysis == SingleCaseAnalysis::Score && side == SampleSide::X) identity.labelY.clear();
  return identity;
}

std::optional<std::string> PairedTFault(const ControlSample& sample) {
  if (!sample.HoldsR()) return std::nullopt;
  return "the sample '" + sample.name +
         "' holds r in place of the paired t, which this analysis needs";
}
