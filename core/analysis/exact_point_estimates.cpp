/*
 * Recomputes the regression in tracked reals so that each result carries an error bound. The typed
 * fields, or the extended inputs when none were typed, become tracked values. r comes from the
 * given correlation or from the signed paired t, and the regression terms follow from r. Each term
 * is rounded into results with its bound stored in results.exact, and the three limit inputs are
 * narrowed and returned with their bounds.
 */
#include "analysis/exact_point_estimates.h"

#include "analysis/regression_terms.h"
#include "analysis/wide_reading.h"
#include "probability/tracked_real.h"

namespace {

struct TrackedCaseValues {
  TrackedReal meanX, sdX, meanY, sdY, t, caseX, caseY;
};

TrackedCaseValues TrackedValuesOf(const CaseInputs& in) {
  // Without typed texts the extended inputs are converted to the wide real, and exact mode then
  // treats them as exact.
  const TypedCaseValues typed = in.typed.value_or(
      TypedCaseValues{in.meanX, in.sdX, in.meanY, in.sdY, in.t, in.caseX, in.caseY});
  return {TypedValue(typed.meanX), TypedValue(typed.sdX), TypedValue(typed.meanY),
          TypedValue(typed.sdY),   TypedValue(typed.t),   TypedValue(typed.caseX),
          TypedValue(typed.caseY)};
}

// The paired t's size with the sign of mean X - mean Y, as the report gives it.
TrackedReal SignedT(const TrackedCaseValues& in) {
  const TrackedReal size = fabs(in.t);
  // The sign is read from the untracked values, so a difference of exactly 0 leaves t positive.
  return in.meanX.value - in.meanY.value < 0 ? -size : size;
}

}  // namespace

ObservedValues ExactPointEstimates(CaseResults& res, const CaseInputs& inputs,
                                   const std::optional<WideReal>& givenR) {
  const TrackedCaseValues in = TrackedValuesOf(inputs);
  const Correlation<TrackedReal> correlation =
      givenR ? GivenCorrelation(TypedValue(*givenR)) : CorrelationFromT(in, inputs.n, SignedT(in));
  const RegressionTerms<TrackedReal> terms = RegressionFrom(in, inputs.n, correlation);
  // emplace replaces any earlier ExactErrors; ComputeExactly keeps these and adds the t
  // statistic's error into the probabilities, so it has to run after this.
  ExactErrors& errors = res.exact.emplace();
  errors.r = Take(correlation.r, res.r);
  errors.slope = Take(terms.slope, res.slope);
  errors.intercept = Take(terms.intercept, res.intercept);
  errors.predicted = Take(terms.predicted, res.predicted);
  errors.seEst = Take(terms.seEst, res.seEst);
  errors.discrepancy = Take(terms.discrepancy, res.discrepancy);
  errors.tDiscrepancy = Take(terms.tDiscrepancy, res.tDiscrepancy);
  errors.zop = Take(terms.zop, res.zop);
  const BoundedValue sqrtTheta = Narrowed(terms.sqrtTheta);
  const BoundedValue cdivtheta = Narrowed(terms.cdivtheta);
  const BoundedValue c = Narrowed(terms.c);
  return {sqrtTheta.value, cdivtheta.value, c.value, sqrtTheta.error, cdivtheta.error, c.error};
}
