#pragma once
// One case as the page asks for it: the eight entries as typed, the limits, the mode, the notes
// and the library sample the six control fields came from, through the very steps the command
// line takes, so the report is the one quenlock-cli prints for the same entries.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/program_identity.h"
#include "analysis/sample_identity.h"
#include "outputs/reported_case.h"
#include "outputs/summary_sentence.h"

// The largest control sample the page analyses: the page computes in software floating point,
// some 90 times slower than the native programs, and an ordinary case of 10,000,000 already takes
// it a fifth of a second (100,000,000 took 39 s).
inline constexpr std::int32_t kLargestPageSampleSize = 10'000'000;

inline constexpr std::string_view kPageSampleTooLargeMessage =
    "The web page computes samples of up to 10000000; for a larger one (up to 100000000) use the "
    "desktop program or quenlock-cli.";

struct PageRequest {
  std::array<std::string, NumFields> fields;
  LimitsChoice limits = LimitsChoice::TwoSided;
  ProbabilityMode mode = ProbabilityMode::Default;
  std::vector<std::string> notes;        // one a line
  std::optional<SampleIdentity> sample;  // the six control fields hold this sample unchanged
};

struct PageReply {
  // What quenlock-cli writes to standard output for the case: each line with its line end.
  std::string report;
  // Why the case has no report, lines broken with line feeds, and the field it concerns (1-8;
  // 0 for a failure of the computation itself).
  std::string error;
  int errorField = 0;
  bool errorInforms = false;  // the message informs (an impossible t) rather than warns
  std::vector<std::string> warnings;
  std::optional<ReportedCase> reported;  // what the summary, the plot and the JSON are drawn from
  SummarySentence summary;
  std::string json;  // the line quenlock-cli --format json writes, without its line end
};

PageReply AnalyseForPage(const PageRequest& request);

// A sample that the native programs take but the page would need minutes for: true once every
// check the native programs make first has passed and n is above kLargestPageSampleSize.
bool TooLargeForPage(const std::array<std::string, NumFields>& fields);

// Messages break lines with carriage returns for the desktop's boxes; the page shows line feeds.
std::string WithLineFeeds(std::string message);
