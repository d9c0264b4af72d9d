#include "analysis/wide_reading.h"
#include "other_analyses/exact_statistics.h"
#include "other_analyses/limits_step.h"
#include "other_analyses/single_case_analysis.h"
#include "other_analyses/typed_inputs.h"

// Two scores on the same scale: the case's difference from the controls' mean difference,
// d = (x - mX) - (y - mY), against the SD of the difference in the controls,
// sD = sqrt(sX² + sY² - 2 r sX sY). The difference is one score in its own right, so the test and
// the limits are those of one score: t = d / (sD sqrt((n + 1)/n)) on n - 1 df, Z-D = d / sD, and
// the percentage of controls with a difference more extreme than the case's, on its side. From
// the inputs as typed in the wide real: with r near 1 and nearly equal SDs, sD² is a small
// difference of terms near 2 sX sY.
SingleCaseAnalysisOutcome AnalyseDifference(const SingleCaseInputs& inputs, LimitsChoice limits,
                                            const RunContext& context) {
  const TypedInputs in(inputs);
  const TrackedReal n = static_cast<WideReal>(inputs.n);
  const TrackedReal difference =
      (in(CaseField::CaseX)-in(CaseField::MeanX)) - (in(CaseField::CaseY)-in(CaseField::MeanY));
  const TrackedReal differenceSd =
      sqrt(DifferenceVariance(in(CaseField::SdX), in(CaseField::SdY), in(CaseField::R)));
  const TrackedReal effectSize = difference / differenceSd;
  const TrackedReal rootN = sqrt(n);
  SingleCaseResults res;
  res.df = inputs.n - 1;
  res.errors.caseDifference = Take(difference, res.caseDifference);
  res.errors.differenceSd = Take(differenceSd, res.differenceSd);
  res.errors.t = Take(difference / (differenceSd * sqrt((n + 1) / n)), res.t);
  res.errors.effectSize = Take(effectSize, res.effectSize);
  if (!AllFinite({res.caseDifference, res.differenceSd}))
    return TooLargeRejection(CaseField::CaseY);
  return CompleteWithLimits(res, {Narrowed(effectSize * rootN), Narrowed(1 / rootN)}, limits,
                            TailOf(res.t), CaseField::CaseY, context);
}
