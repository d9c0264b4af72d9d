#include <cmath>

#include "other_analyses/limits_step.h"
#include "other_analyses/single_case_analysis.h"

// The case's score x against the controls' mean m and SD s from a sample of n: the controls'
// statistics are estimates, so the case is compared with a new observation from the population,
// whose distance from m has the variance s² (n + 1)/n; t = (x - m) / (s sqrt((n + 1)/n)) on n - 1
// df. Z-CC = (x - m)/s estimates the population's (x - mu)/sigma, and Z-CC sqrt(n) follows a
// non-central t on n - 1 df with non-centrality (x - mu) sqrt(n)/sigma, which gives its limits.
SingleCaseAnalysisOutcome AnalyseScore(const SingleCaseInputs& in, LimitsChoice limits, Tail tail,
                                       const RunContext& context) {
  const ExtendedReal n = in.n;
  const ExtendedReal deviation = in.caseScore - in.mean;
  SingleCaseResults res;
  res.df = in.n - 1;
  res.t = deviation / (in.sd * std::sqrt((n + 1) / n));
  res.effectSize = deviation / in.sd;
  const ExtendedReal rootN = std::sqrt(n);
  return CompleteWithLimits(res, {res.effectSize * rootN, 1 / rootN}, limits, tail, CaseField::Case,
                            context);
}
