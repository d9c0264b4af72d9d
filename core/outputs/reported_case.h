#pragma once
// The outputs built on top of the report: a summary sentence in the style psychologists publish
// in, the data behind the plot of a case against its control sample, and one JSON object per case
// for scripts. Each works from a ReportedCase, the values one report was written from, so every
// output of a report says the same as its text. Plain C++, no Qt.

#include <optional>
#include <string>

#include "analysis/case_analysis.h"
#include "analysis/input_checks.h"
#include "analysis/report.h"
#include "analysis/sample_identity.h"

// What the case's two scores measure; "X" and "Y" unless a library sample names them.
struct VariableLabels {
  std::string x = "X";
  std::string y = "Y";
};

struct ReportedCase {
  CaseInputs inputs;
  CaseResults results;
  LimitsChoice limits = LimitsChoice::TwoSided;
  VariableLabels labels;
};

// A library sample's names for X and Y, "X" and "Y" where it gives none or there is no sample.
VariableLabels LabelsOf(const std::optional<SampleIdentity>& sample);

// The values behind a report request, labelled from its library sample when it has one.
ReportedCase ReportedCaseOf(const ReportRequest& request);
