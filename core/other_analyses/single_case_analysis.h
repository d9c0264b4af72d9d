#pragma once
// The four analyses of a single case against a control sample known from its summary statistics,
// each from checked inputs (field_checks.h) to results or a rejection naming a field:
// - one score against the controls: t on n - 1 df, Z-CC and the percentage of controls below (or
//   above) the case, with limits;
// - the difference between two scores on the same scale: t on n - 1 df, Z-D and the percentage
//   of controls with a more extreme difference, with limits;
// - the standardized difference between two scores on different scales: t on n - 1 df from the
//   quadratic that makes the sample's own error in the z scores count, the percentage of controls
//   with a more extreme standardized difference, and Z-DCC as a point estimate;
// - the regression of Y on X with the correlation given: the worksheet's analysis from its
//   correlation on.
// Every probability, percentage and limit is computed exactly (exact_statistics.h); the
// regression runs in the worksheet's exact mode. Analyses may run on several threads at once.

#include <variant>

#include "analysis/case_analysis.h"
#include "descriptions/analyses.h"
#include "other_analyses/field_checks.h"
#include "other_analyses/single_case_results.h"
#include "probability/run_context.h"

using SingleCaseAnalysisOutcome = std::variant<SingleCaseResults, CaseFieldRejection>;

// tail is the one-tailed question of one score; the other analyses take the tail the case lies
// in. A case so far out that its limits lie beyond the non-central t's reach, or whose results
// are too large to compute, is rejected on its (last) score's field.
SingleCaseAnalysisOutcome AnalyseSingleCase(SingleCaseAnalysis analysis,
                                            const SingleCaseInputs& inputs, LimitsChoice limits,
                                            Tail tail, const RunContext& context);

SingleCaseAnalysisOutcome AnalyseScore(const SingleCaseInputs& inputs, LimitsChoice limits,
                                       Tail tail, const RunContext& context);
SingleCaseAnalysisOutcome AnalyseDifference(const SingleCaseInputs& inputs, LimitsChoice limits,
                                            const RunContext& context);
SingleCaseAnalysisOutcome AnalyseStandardizedDifference(const SingleCaseInputs& inputs);
// The regression's inputs in the worksheet's terms; t, which the correlation replaces, stays 0.
CaseInputs RegressionInputs(const SingleCaseInputs& inputs);

SingleCaseAnalysisOutcome AnalyseRegressionWithCorrelation(const SingleCaseInputs& inputs,
                                                           LimitsChoice limits,
                                                           const RunContext& context);
