#pragma once
// The step that ends the analyses of one score and of a difference: once the analysis has its t,
// effect size and the observed value behind the effect size's limits, the probabilities, the
// limits and the checks that every value came out finite.

#include "distrib/extended_real.h"
#include "other_analyses/single_case_analysis.h"

struct ObservedEffect {
  BoundedValue c;      // follows a non-central t on results.df df
  BoundedValue scale;  // the limits on the effect size are the non-centralities times this
};

SingleCaseAnalysisOutcome CompleteWithLimits(SingleCaseResults results,
                                             const ObservedEffect& observed, LimitsChoice limits,
                                             Tail tail, CaseField caseField,
                                             const RunContext& context);

// The analysis's values are all finite numbers.
bool AllFinite(std::initializer_list<ExtendedReal> values);

// The rejection of results too large to compute, on the given field.
CaseFieldRejection TooLargeRejection(CaseField field);
