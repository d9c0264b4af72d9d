#pragma once
// The plain-text report of one analysed case, line by line as the results viewer shows it.
// Numbers always print with a full stop, whatever the locale.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/input_checks.h"
#include "analysis/report_sections.h"
#include "analysis/sample_identity.h"

// The line that a front end writes between two reports; a report itself never holds it.
inline constexpr std::string_view kReportSeparator = "------------------------------------";

struct ReportRequest {
  CaseInputs inputs;
  CaseResults results;
  LimitsChoice limits = LimitsChoice::TwoSided;
  std::vector<std::string> notes;  // the notes memo's lines; none leaves the notes block out
  std::string notesCaption{kNotesCaption};
  ReportSections sections;  // listed after the inputs
  // Set when fields 1-6 hold a library sample unchanged; the report then names it.
  std::optional<SampleIdentity> sample;
  // The correlation was given in its own right (results.r) rather than recovered from the paired
  // t: the report lists it among the inputs in place of t and says so in the method.
  bool correlationGiven = false;
};

struct ComposedReport {
  std::vector<std::string> lines;
  std::vector<std::string> messages;  // what the sections had to say, in order
};

ComposedReport ComposeReport(const ReportRequest& request);

// The pieces every report of the program shares, for the reports of its other analyses: the
// notes memo's lines under their caption, and the line naming a library sample (nothing without
// one).
void AddReportNotes(std::vector<std::string>& lines, const std::vector<std::string>& notes,
                    const std::string& caption);
void AddReportSample(std::vector<std::string>& lines, const std::optional<SampleIdentity>& sample);
