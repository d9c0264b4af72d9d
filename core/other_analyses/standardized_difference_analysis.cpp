#include "other_analyses/exact_statistics.h"
#include "other_analyses/limits_step.h"
#include "other_analyses/single_case_analysis.h"
#include "other_analyses/typed_inputs.h"

// Two scores on different scales, each standardized on the controls: zX = (x - mX)/sX and
// zY = (y - mY)/sY. The controls' means and SDs are estimates, so the difference zX - zY is
// tested with the t whose square u is the positive root of
//   a u² + b u + c = 0, a = (1 + r)(1 - r²),
//   b = (1 - r)[4(n - 1)² + 4(1 + r)(n - 1) + (1 + r)(5 + r)],
//   c = -2 (zX - zY)² n (n - 1)² / (n + 1),
// with the sign of zX - zY, on n - 1 df. u is taken as -2c / (b + sqrt(b² - 4ac)), the same root
// without the cancellation of -b + sqrt(b² - 4ac) when c is small. Z-DCC = (zX - zY) /
// sqrt(2 - 2r) is a point estimate only: no exact interval for it is known.
SingleCaseAnalysisOutcome AnalyseStandardizedDifference(const SingleCaseInputs& inputs) {
  const TypedInputs in(inputs);
  const TrackedReal n = static_cast<WideReal>(inputs.n);
  const TrackedReal r = in(CaseField::R);
  const TrackedReal complement = 1 - r;
  const TrackedReal zX = (in(CaseField::CaseX)-in(CaseField::MeanX)) / in(CaseField::SdX);
  const TrackedReal zY = (in(CaseField::CaseY)-in(CaseField::MeanY)) / in(CaseField::SdY);
  const TrackedReal difference = zX - zY;
  const TrackedReal a = (1 + r) * (complement * (1 + r));
  const TrackedReal b =
      complement * (4 * (n - 1) * (n - 1) + 4 * (1 + r) * (n - 1) + (1 + r) * (5 + r));
  const TrackedReal c = -2 * (difference * difference) * n * ((n - 1) * (n - 1)) / (n + 1);
  const TrackedReal tSquared = -2 * c / (b + sqrt(b * b - 4 * a * c));
  const TrackedReal size = sqrt(tSquared);
  SingleCaseResults res;
  res.df = inputs.n - 1;
  res.errors.zX = Take(zX, res.zX);
  res.errors.zY = Take(zY, res.zY);
  res.errors.t = Take(difference.value < 0 ? -size : size, res.t);
  res.errors.effectSize = Take(difference / sqrt(2 * complement), res.effectSize);
  if (!AllFinite({res.zX, res.zY, res.t, res.effectSize})) {
    return TooLargeRejection(CaseField::CaseY);
  }
  SetProbabilities(res, TailOf(res.t));
  return res;
}
