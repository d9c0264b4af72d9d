/*
 * Sends one single-case analysis to the routine for its kind; each routine returns either results
 * or a rejection naming a field.
 */
#include "other_analyses/single_case_analysis.h"

SingleCaseAnalysisOutcome AnalyseSingleCase(SingleCaseAnalysis analysis,
                                            const SingleCaseInputs& inputs, LimitsChoice limits,
                                            Tail tail, const RunContext& context) {
  switch (analysis) {
    case SingleCaseAnalysis::Score:
      return AnalyseScore(inputs, limits, tail, context);
    case SingleCaseAnalysis::Difference:
      return AnalyseDifference(inputs, limits, context);
    case SingleCaseAnalysis::StandardizedDifference:
      return AnalyseStandardizedDifference(inputs);
    case SingleCaseAnalysis::Regression:
      break;
  }
  // Regression, and any value no case above matches, falls through to here: the regression with
  // the correlation given.
  return AnalyseRegressionWithCorrelation(inputs, limits, context);
}
