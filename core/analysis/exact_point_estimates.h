#pragma once
// Exact mode's closed forms: the regression's values recomputed from the inputs as typed, in the
// wide real with a bound on each value's error (probability/tracked_real.h), so that a report can
// tell which printed digits the steps from the inputs leave certain. The recovery of r from a
// paired t and 1 - r² are the steps that can lose most: r = 0.999999999999 from a t of 447214
// leaves an extended real two digits of 1 - r.

#include <optional>

#include "analysis/case_analysis.h"
#include "analysis/exact_probabilities_step.h"
#include "distrib/wide_real.h"

// Replaces results' r, equation, test and Z-OP by the wide values rounded to extended and sets
// their errors in results.exact; returns the observed values behind the limits with theirs.
// givenR is the correlation typed in its own right; without it r comes from the paired t, signed
// as mean X - mean Y.
ObservedValues ExactPointEstimates(CaseResults& results, const CaseInputs& inputs,
                                   const std::optional<WideReal>& givenR);
