/*
 * Holds the single-case worksheet's field texts and the library sample they came from, and turns
 * them into a report, a one-line summary and a description of the control distribution. UseSample
 * fills the control fields from a sample's six statistics and recovers r from its paired t.
 * EditField forgets that sample as soon as a control field changes, so the report stops naming it.
 * Compute runs the chosen analysis, appends the summary to the report and adds the regression
 * details only for the regression analysis.
 */
#include "app_core/other_analyses_model.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "analysis/input_checks.h"
#include "single_case/single_case_summary.h"

namespace {

// Enough digits that a correlation recovered from a published t gives the same results as the
// worksheet's own recovery to the printed decimals, few enough to read.
constexpr int kCorrelationDigits = 10;

// The positions of a sample's statistics, in the worksheet's order.
enum SampleStat { kMeanX, kSdX, kMeanY, kSdY, kT, kN };

// Gives a label, mean, SD and the case's value on one scale. The standardized difference has mean
// 0 and SD sqrt(2 - 2r); for example, r = 0.5 gives 1. Regression falls out of the switch to the
// discrepancy from the predicted Y, which requires res.regression to be set.
ControlDistribution DistributionOf(SingleCaseAnalysis analysis, const SingleCaseInputs& in,
                                   const SingleCaseResults& res) {
  const auto plain = [](ExtendedReal value) { return static_cast<double>(value); };
  switch (analysis) {
    case SingleCaseAnalysis::Score:
      return {"Score", plain(in.mean), plain(in.sd), plain(in.caseScore)};
    case SingleCaseAnalysis::Difference:
      return {"Difference X - Y", plain(in.meanX - in.meanY), plain(res.differenceSd),
              plain(in.caseX - in.caseY)};
    case SingleCaseAnalysis::StandardizedDifference:
      return {"Difference between the z scores", 0, plain(std::sqrt(2 - 2 * in.r)),
              plain(res.zX - res.zY)};
    case SingleCaseAnalysis::Regression:
      break;
  }
  const CaseResults& regression = res.regression.value();
  return {"Discrepancy from the predicted Y", 0, plain(regression.seEst),
          plain(regression.discrepancy)};
}

SampleIdentity IdentityFor(const ControlSample& sample, SingleCaseAnalysis analysis,
                           SampleSide side) {
  SampleIdentity identity = sample.Identity();
  // One score names the variable it was compared with as its only one.
  if (analysis == SingleCaseAnalysis::Score && side == SampleSide::Y) identity.labelX.clear();
  if (analysis == SingleCaseAnalysis::Score && side == SampleSide::X) identity.labelY.clear();
  return identity;
}

}  // namespace

// Runs the six statistics through the worksheet's own field checks. Returns nothing when the
// checks fail, when t is zero, or when r is not strictly inside (-1, 1).
std::optional<std::string> CorrelationTextOf(const ControlSample& sample) {
  std::array<std::string, NumFields> texts;
  std::copy(sample.stats.begin(), sample.stats.end(), texts.begin());
  const CheckedFields checked = CheckFields(texts, DefaultFieldLabels(), kSampleStatCount);
  const auto* inputs = std::get_if<CaseInputs>(&checked);
  if (inputs == nullptr || inputs->t == 0) return std::nullopt;
  // A paired t is given without its sign; r does not depend on it.
  const ExtendedReal r = CorrelationFromPairedT(*inputs, inputs->t);
  // Written negated so that a NaN r is rejected too.
  if (!(std::fabs(r) < 1)) return std::nullopt;
  char text[32];
  // Ten significant digits; for example, 0.123456789012 prints as 0.123456789.
  std::snprintf(text, sizeof text, "%.*Lg", kCorrelationDigits, static_cast<long double>(r));
  return std::string(text);
}

void OtherAnalysesModel::UseSample(const ControlSample& sample, SampleSide side) {
  const auto& stats = sample.stats;
  const bool x = side == SampleSide::X;
  // Mean and Sd take the chosen side's statistics, while the separate X and Y fields take both
  // sides.
  SetText(CaseField::Mean, stats[x ? kMeanX : kMeanY]);
  SetText(CaseField::Sd, stats[x ? kSdX : kSdY]);
  SetText(CaseField::MeanX, stats[kMeanX]);
  SetText(CaseField::SdX, stats[kSdX]);
  SetText(CaseField::MeanY, stats[kMeanY]);
  SetText(CaseField::SdY, stats[kSdY]);
  SetText(CaseField::N, stats[kN]);
  // An r that cannot be recovered leaves the field empty.
  SetText(CaseField::R, CorrelationTextOf(sample).value_or(""));
  sample_ = sample;
  side_ = side;
}

void OtherAnalysesModel::EditField(CaseField field, std::string text) {
  // An unchanged text keeps the sample, so retyping the same value does not drop its name from the
  // report.
  if (Text(field) == text) return;
  const bool describesControls =
      field != CaseField::Case && field != CaseField::CaseX && field != CaseField::CaseY;
  if (describesControls) sample_.reset();
  SetText(field, std::move(text));
}

OtherAnalysisOutcome OtherAnalysesModel::Compute(const RunContext& context) const {
  SingleCaseReportRequest report;
  report.notes = notes_;
  if (sample_) report.sample = IdentityFor(*sample_, analysis_, side_);
  const SingleCaseOutcome run = RunSingleCase({analysis_, texts_, limits_, tail_, report}, context);
  OtherAnalysisOutcome outcome;
  // A rejection returns with no report, summary or distribution.
  if (run.rejection) {
    outcome.rejection = run.rejection;
    return outcome;
  }
  const VariableLabels labels = LabelsOf(report.sample);
  outcome.summary =
      SummarizeSingleCase({analysis_, *run.inputs, *run.results, limits_, tail_, labels}).plain;
  outcome.report = run.report;
  outcome.report.push_back("");
  outcome.report.push_back("Summary: " + outcome.summary);
  outcome.distribution = DistributionOf(analysis_, *run.inputs, *run.results);
  if (analysis_ == SingleCaseAnalysis::Regression)
    outcome.regression =
        ReportedCase{RegressionInputs(*run.inputs), *run.results->regression, limits_, labels};
  return outcome;
}
