#include <cmath>

#include "other_analyses/exact_statistics.h"
#include "other_analyses/limits_step.h"
#include "other_analyses/single_case_analysis.h"

// Two scores on the same scale: the case's difference from the controls' mean difference,
// d = (x - mX) - (y - mY), against the SD of the difference in the controls,
// sD = sqrt(sX² + sY² - 2 r sX sY). The difference is one score in its own right, so the test and
// the limits are those of one score: t = d / (sD sqrt((n + 1)/n)) on n - 1 df, Z-D = d / sD, and
// the percentage of controls with a difference more extreme than the case's, on its side.
SingleCaseAnalysisOutcome AnalyseDifference(const SingleCaseInputs& in, LimitsChoice limits,
                                            const RunContext& context) {
  const ExtendedReal n = in.n;
  SingleCaseResults res;
  res.df = in.n - 1;
  res.caseDifference = (in.caseX - in.meanX) - (in.caseY - in.meanY);
  res.differenceSd = std::sqrt(DifferenceVariance(in));
  res.t = res.caseDifference / (res.differenceSd * std::sqrt((n + 1) / n));
  res.effectSize = res.caseDifference / res.differenceSd;
  if (!AllFinite({res.caseDifference, res.differenceSd}))
    return TooLargeRejection(CaseField::CaseY);
  const ExtendedReal rootN = std::sqrt(n);
  return CompleteWithLimits(res, {res.effectSize * rootN, 1 / rootN}, limits, TailOf(res.t),
                            CaseField::CaseY, context);
}
