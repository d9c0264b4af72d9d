/*
 * Fills, edits and computes the single-case window's entries. UseSample copies a library sample
 * into the control fields, and EditField drops that sample once one of its values is typed over.
 * Compute runs the analysis, adds the summary sentence and the distribution picture, and only then
 * records the entries it used, so that ReportOutOfDate can compare against them.
 */
#include "desktop_models/other_analyses_model.h"

#include <cmath>
#include <variant>

#include "other_analyses/single_case_summary.h"

namespace {

// The axis says what the scores measure when a library sample names them: "Naming" rather than
// "Score", "Difference Naming - Fluency" rather than "Difference X - Y".
ControlDistribution DistributionOf(SingleCaseAnalysis analysis, const SingleCaseInputs& in,
                                   const SingleCaseResults& res, const VariableLabels& labels,
                                   SampleSide side) {
  // Converts the analyses' extended reals to doubles for the picture.
  const auto plain = [](ExtendedReal value) { return static_cast<double>(value); };
  const VariableLabels unnamed;
  switch (analysis) {
    case SingleCaseAnalysis::Score: {
      const std::string& label = side == SampleSide::X ? labels.x : labels.y;
      // A label counts as named only when it differs from the one a default VariableLabels holds.
      const bool named = label != (side == SampleSide::X ? unnamed.x : unnamed.y);
      return {named ? label : "Score", plain(in.mean), plain(in.sd), plain(in.caseScore)};
    }
    case SingleCaseAnalysis::Difference:
      return {"Difference " + labels.x + " - " + labels.y, plain(in.meanX - in.meanY),
              plain(res.differenceSd), plain(in.caseX - in.caseY)};
    case SingleCaseAnalysis::StandardizedDifference: {
      std::string quantity = "Difference between the z scores";
      if (labels.x != unnamed.x || labels.y != unnamed.y)
        quantity += " of " + labels.x + " and " + labels.y;
      // The difference of two z scores with correlation r has mean 0 and variance 2 - 2r; with r
      // 0.5 the SD is sqrt(1), which is 1.
      return {quantity, 0, plain(std::sqrt(2 - 2 * in.r)), plain(res.zX - res.zY)};
    }
    case SingleCaseAnalysis::Regression:
      break;
  }
  // Only the regression reaches this point; value() throws bad_optional_access if its results hold
  // no regression.
  const CaseResults& regression = res.regression.value();
  return {"Discrepancy from the predicted " + labels.y, 0, plain(regression.seEst),
          plain(regression.discrepancy)};
}

}  // namespace

void OtherAnalysesModel::UseSample(const ControlSample& sample, SampleSide side) {
  const FieldTexts texts = SampleFieldTexts(sample, side);
  // All eight control fields are set whichever analysis is chosen, and the case fields keep their
  // text.
  for (const CaseField field : {CaseField::Mean, CaseField::Sd, CaseField::MeanX, CaseField::SdX,
                                CaseField::MeanY, CaseField::SdY, CaseField::N, CaseField::R})
    SetText(field, TextOf(texts, field));
  // Recorded after the fields are set through SetText, not EditField, so filling them does not
  // drop the sample.
  sample_ = sample;
  side_ = side;
}

void OtherAnalysesModel::EditField(CaseField field, std::string text) {
  // Retyping the same text returns early, so the sample stays named.
  if (Text(field) == text) return;
  const bool describesControls =
      field != CaseField::Case && field != CaseField::CaseX && field != CaseField::CaseY;
  if (describesControls) sample_.reset();
  SetText(field, std::move(text));
}

OtherAnalysesModel::EntrySet OtherAnalysesModel::Entries() const {
  std::optional<std::string> sample;
  // Only the sample's name enters the comparison, so a library sample changed under the same name
  // does not make a report out of date.
  if (sample_) sample = sample_->name;
  return {analysis_, texts_, limits_, tail_, notes_, sample, side_};
}

OtherAnalysisOutcome OtherAnalysesModel::Compute(const RunContext& context) {
  SingleCaseReportRequest report;
  report.notes = notes_;
  if (sample_) report.sample = IdentityFor(*sample_, analysis_, side_);
  const SingleCaseOutcome run = RunSingleCase({analysis_, texts_, limits_, tail_, report}, context);
  OtherAnalysisOutcome outcome;
  // A rejection returns before reported_ is touched, so the last good report stays the reference.
  if (run.rejection) {
    outcome.rejection = run.rejection;
    return outcome;
  }
  const VariableLabels labels = LabelsOf(report.sample);
  outcome.summary =
      SummarizeSingleCase({analysis_, *run.inputs, *run.results, limits_, tail_, labels});
  outcome.report = run.report;
  outcome.report.push_back("");
  outcome.report.push_back("Summary: " + outcome.summary.plain);
  outcome.distribution = DistributionOf(analysis_, *run.inputs, *run.results, labels, side_);
  if (analysis_ == SingleCaseAnalysis::Regression)
    outcome.regression =
        ReportedCase{RegressionInputs(*run.inputs), *run.results->regression, limits_, labels};
  // Recorded only after a report was produced, from the entries this run used.
  reported_ = Entries();
  return outcome;
}
