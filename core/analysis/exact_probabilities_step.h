#pragma once
// The exact mode's part of the case analysis: the probabilities, percentages and limits computed
// to long double accuracy, each with a bound on its error.

#include "analysis/case_analysis.h"
#include "distrib/extended_real.h"
#include "probability/run_context.h"

// The analysis's values that the limits are built from: the square root of the leverage term,
// and the observed values of the percentage limits (never positive) and of the Z-OP limits, each
// with a bound on its error from the steps before (0 where taken as exact).
struct ObservedValues {
  ExtendedReal sqrtTheta;
  ExtendedReal cdivtheta;
  ExtendedReal c;
  ExtendedReal sqrtThetaError = 0;
  ExtendedReal cdivthetaError = 0;
  ExtendedReal cError = 0;
};

// Replaces the default p values and percentage of results with exact ones, sets the limits the
// choice asks for and their errors in results.exact (which keeps the errors already set there,
// the t statistic's among them, and adds what they carry into the probabilities). Where a limit's
// root cannot be enclosed, or lies where only the default search can tell whether the default mode
// would reject the case, as much of that search runs as tells (raising as it does in the default
// mode; CheckNoncentralitySearch); where no root was enclosed the whole search runs and its value
// stands, with the bisection's width as its error.
void ComputeExactly(CaseResults& results, LimitsChoice limits, const ObservedValues& observed,
                    const RunContext& context);
