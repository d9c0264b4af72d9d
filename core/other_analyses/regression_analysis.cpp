/*
 * Runs the regression analysis that takes a correlation, through AnalyseWithCorrelation in exact
 * mode. SingleCaseInputs are converted to the regression's CaseInputs, with the correlation passed
 * on its own. A rejection's 1-based field number is mapped onto this analysis's field list.
 * Successful results are copied into SingleCaseResults, each value paired with its error bound
 * where exact errors are present.
 */
#include "other_analyses/single_case_analysis.h"

namespace {

BoundedValue Bounded(ExtendedReal value, ExtendedReal error) { return {value, error}; }

SingleCaseResults FromRegression(const CaseResults& regression, LimitsChoice limits) {
  // Without exact error data every bound comes from a default-constructed ExactErrors.
  const ExactErrors errors = regression.exact.value_or(ExactErrors{});
  SingleCaseResults res;
  res.t = regression.tDiscrepancy;
  res.df = regression.df;
  res.pOneTailed = Bounded(regression.pOneTailed, errors.pOneTailed);
  res.pTwoTailed = Bounded(regression.pTwoTailed, errors.pTwoTailed);
  res.effectSize = regression.zop;
  // The t here is the regression's tDiscrepancy, and the effect size is Z-OP.
  res.errors.t = errors.tDiscrepancy;
  res.errors.effectSize = errors.zop;
  // Both Z-OP limits are computed for every choice; only the choice's own are reported.
  if (limits != LimitsChoice::OneSidedUpper)
    res.effectLower = Bounded(regression.zLower, errors.zLower);
  if (limits != LimitsChoice::OneSidedLower)
    res.effectUpper = Bounded(regression.zUpper, errors.zUpper);
  res.pct = Bounded(regression.pct, errors.pct);
  // The percentage limits are copied only where the regression produced them.
  if (regression.pctLower) res.pctLower = Bounded(*regression.pctLower, errors.pctLower);
  if (regression.pctUpper) res.pctUpper = Bounded(*regression.pctUpper, errors.pctUpper);
  // The full regression result is kept beside the copied values.
  res.regression = regression;
  return res;
}

}  // namespace

CaseInputs RegressionInputs(const SingleCaseInputs& in) {
  CaseInputs regression;
  regression.meanX = in.meanX;
  regression.sdX = in.sdX;
  regression.meanY = in.meanY;
  regression.sdY = in.sdY;
  regression.n = in.n;
  regression.caseX = in.caseX;
  regression.caseY = in.caseY;
  if (in.typed) {
    const TypedSingleCaseValues& typed = *in.typed;
    // The correlation's slot is left at 0, because r goes to AnalyseWithCorrelation as its own
    // argument.
    regression.typed = TypedCaseValues{typed.meanX, typed.sdX,   typed.meanY, typed.sdY,
                                       0,           typed.caseX, typed.caseY};
  }
  return regression;
}

SingleCaseAnalysisOutcome AnalyseRegressionWithCorrelation(const SingleCaseInputs& in,
                                                           LimitsChoice limits,
                                                           const RunContext& context) {
  const AnalysisOutcome outcome = AnalyseWithCorrelation(
      RegressionInputs(in), in.typed ? in.typed->r : in.r, limits, context, ProbabilityMode::Exact);
  if (const auto* rejection = std::get_if<FieldRejection>(&outcome)) {
    // The regression's fields stand where the worksheet's fields 1-8 do.
    const auto fields = FieldsOf(SingleCaseAnalysis::Regression);
    // The worksheet numbers fields from 1: field 1 maps to the first entry of this analysis's
    // field list.
    return CaseFieldRejection{fields[static_cast<std::size_t>(rejection->field - 1)],
                              rejection->message, rejection->kind};
  }
  return FromRegression(std::get<CaseResults>(outcome), limits);
}
