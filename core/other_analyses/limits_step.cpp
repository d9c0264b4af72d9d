/*
 * Final step shared by the one-score and difference analyses. It checks that the inputs to the
 * limits are finite, then sets the probabilities and then the limits on the results, which it
 * takes by value and returns. A failure of the limits' root search becomes a rejection on the case
 * field.
 */
#include "other_analyses/limits_step.h"

#include <cmath>

#include "distrib/argument_error.h"
#include "distrib/math_error.h"
#include "other_analyses/exact_statistics.h"

bool AllFinite(std::initializer_list<ExtendedReal> values) {
  for (const ExtendedReal v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

CaseFieldRejection TooLargeRejection(CaseField field) {
  return {field, std::string(kNonFiniteResultMessage)};
}

SingleCaseAnalysisOutcome CompleteWithLimits(SingleCaseResults res, const ObservedEffect& observed,
                                             LimitsChoice limits, Tail tail, CaseField caseField,
                                             const RunContext& context) {
  // Checked before any probability is computed; any non-finite value gives the too-large rejection
  // instead.
  if (!AllFinite({res.t, res.effectSize, observed.c.value, observed.scale.value})) {
    return TooLargeRejection(caseField);
  }
  // Set before the limits, but a rejection below returns without these results.
  SetProbabilities(res, tail);
  // The root search fails only where the non-centrality lies beyond the non-central t's reach:
  // the case is too far out for this sample.
  try {
    // FindLimitRoots runs before SetLimits, so a throw leaves no limit set.
    SetLimits(res, FindLimitRoots(res.df, observed.c, limits, context), observed.scale, limits,
              tail);
  } catch (const EArgumentError&) {
    return CaseFieldRejection{caseField, std::string(kCaseTooFarMessage)};
  } catch (const EMathError&) {
    return CaseFieldRejection{caseField, std::string(kCaseTooFarMessage)};
  }
  return res;
}
