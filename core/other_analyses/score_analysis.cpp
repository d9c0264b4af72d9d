#include "analysis/wide_reading.h"
#include "other_analyses/exact_statistics.h"
#include "other_analyses/limits_step.h"
#include "other_analyses/single_case_analysis.h"
#include "other_analyses/typed_inputs.h"

// The case's score x against the controls' mean m and SD s from a sample of n: the controls'
// statistics are estimates, so the case is compared with a new observation from the population,
// whose distance from m has the variance s² (n + 1)/n; t = (x - m) / (s sqrt((n + 1)/n)) on n - 1
// df. Z-CC = (x - m)/s estimates the population's (x - mu)/sigma, and Z-CC sqrt(n) follows a
// non-central t on n - 1 df with non-centrality (x - mu) sqrt(n)/sigma, which gives its limits.
// From the inputs as typed in the wide real, so that x - m keeps its digits for a case close to
// a mean of many digits.
SingleCaseAnalysisOutcome AnalyseScore(const SingleCaseInputs& inputs, LimitsChoice limits,
                                       Tail tail, const RunContext& context) {
  const TypedInputs in(inputs);
  const TrackedReal n = static_cast<WideReal>(inputs.n);
  const TrackedReal deviation = in(CaseField::Case)-in(CaseField::Mean);
  const TrackedReal sd = in(CaseField::Sd);
  const TrackedReal effectSize = deviation / sd;
  const TrackedReal rootN = sqrt(n);
  SingleCaseResults res;
  res.df = inputs.n - 1;
  res.errors.t = Take(deviation / (sd * sqrt((n + 1) / n)), res.t);
  res.errors.effectSize = Take(effectSize, res.effectSize);
  return CompleteWithLimits(res, {Narrowed(effectSize * rootN), Narrowed(1 / rootN)}, limits, tail,
                            CaseField::Case, context);
}
