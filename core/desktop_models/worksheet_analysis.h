#pragma once
// One Compute of the worksheet once its fields have passed the checks: everything the analysis
// and its report need, copied out of the worksheet, so it can run on another thread while the
// worksheet goes on; and what comes back.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/report.h"
#include "outputs/reported_case.h"
#include "probability/run_context.h"

struct WorksheetAnalysis {
  CaseInputs inputs;
  LimitsChoice limits = LimitsChoice::TwoSided;
  ProbabilityMode mode = ProbabilityMode::Default;
  // The report's own options: notes, their caption, the template's sections, the sample named.
  ReportRequest report;
};

struct AnalysedReport {
  std::vector<std::string> lines;
  // What the report's sections had to say, in order; shown once the report is in the viewer.
  std::vector<std::string> messages;
  ReportedCase values;
};

// The analysis's rejection (an impossible t, with why and which t would fit on a second line) or
// the report. Warnings and cancellation go
// through context; the distribution's EArgumentError and EMathError pass through.
std::variant<FieldRejection, AnalysedReport> AnalyseWorksheet(const WorksheetAnalysis& analysis,
                                                              const RunContext& context);

// What Compute runs on its worker thread: AnalyseWorksheet, or a test's stand-in.
using WorksheetAnalyser = std::function<std::variant<FieldRejection, AnalysedReport>(
    const WorksheetAnalysis&, const RunContext&)>;
