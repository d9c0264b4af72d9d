#pragma once
// One paragraph that says what a single-case report says, as a results section would state it:
// the case's score or scores against the controls, the t test, the effect size with its limits
// and the percentage of the control population beyond the case with its limits. The regression
// with r given says what the worksheet's summary says.

#include "other_analyses/single_case_analysis.h"
#include "outputs/reported_case.h"
#include "outputs/summary_sentence.h"

struct SummarizedCase {
  SingleCaseAnalysis analysis = SingleCaseAnalysis::Score;
  SingleCaseInputs inputs;
  SingleCaseResults results;
  LimitsChoice limits = LimitsChoice::TwoSided;
  Tail tail = Tail::Lower;
  VariableLabels labels;  // what X and Y measure
};

SummarySentence SummarizeSingleCase(const SummarizedCase& summarized);
