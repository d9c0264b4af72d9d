#include <cmath>

#include "other_analyses/exact_statistics.h"
#include "other_analyses/limits_step.h"
#include "other_analyses/single_case_analysis.h"

// Two scores on different scales, each standardized on the controls: zX = (x - mX)/sX and
// zY = (y - mY)/sY. The controls' means and SDs are estimates, so the difference zX - zY is
// tested with the t whose square u is the positive root of
//   a u² + b u + c = 0, a = (1 + r)(1 - r²),
//   b = (1 - r)[4(n - 1)² + 4(1 + r)(n - 1) + (1 + r)(5 + r)],
//   c = -2 (zX - zY)² n (n - 1)² / (n + 1),
// with the sign of zX - zY, on n - 1 df. u is taken as -2c / (b + sqrt(b² - 4ac)), the same root
// without the cancellation of -b + sqrt(b² - 4ac) when c is small. Z-DCC = (zX - zY) /
// sqrt(2 - 2r) is a point estimate only: no exact interval for it is known.
SingleCaseAnalysisOutcome AnalyseStandardizedDifference(const SingleCaseInputs& in) {
  const ExtendedReal n = in.n;
  const ExtendedReal r = in.r;
  SingleCaseResults res;
  res.df = in.n - 1;
  res.zX = (in.caseX - in.meanX) / in.sdX;
  res.zY = (in.caseY - in.meanY) / in.sdY;
  const ExtendedReal difference = res.zX - res.zY;
  const ExtendedReal a = (1 + r) * (1 - r * r);
  const ExtendedReal b =
      (1 - r) * (4 * (n - 1) * (n - 1) + 4 * (1 + r) * (n - 1) + (1 + r) * (5 + r));
  const ExtendedReal c = -2 * (difference * difference) * n * ((n - 1) * (n - 1)) / (n + 1);
  const ExtendedReal tSquared = -2 * c / (b + std::sqrt(b * b - 4 * a * c));
  res.t = std::copysign(std::sqrt(tSquared), difference);
  res.effectSize = difference / std::sqrt(2 - 2 * r);
  if (!AllFinite({res.zX, res.zY, res.t, res.effectSize})) {
    return TooLargeRejection(CaseField::CaseY);
  }
  SetProbabilities(res, TailOf(res.t));
  return res;
}
