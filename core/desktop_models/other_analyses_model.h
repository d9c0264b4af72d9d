#pragma once
// What the "Other analyses..." window shows and does, apart from the window: the chosen analysis
// of a single case, the entries of its fields, its limits and tail, a library sample's values
// taken into the fields, and Compute, which checks the entries and gives the report, its summary
// sentence and the picture of the control distribution with the case in it. The model remembers
// what the last report was computed from, so that a report no longer fitting the entries is known.

#include <optional>
#include <string>
#include <vector>

#include "desktop_models/control_distribution.h"
#include "desktop_models/library_listing.h"
#include "other_analyses/single_case_run.h"
#include "outputs/reported_case.h"
#include "outputs/summary_sentence.h"
#include "probability/run_context.h"
#include "samples/control_sample.h"
#include "samples/sample_fields.h"

struct OtherAnalysisOutcome {
  std::optional<CaseFieldRejection> rejection;  // set when nothing was computed
  std::vector<std::string> report;              // the report, then its summary sentence
  SummarySentence summary;
  std::optional<ControlDistribution> distribution;
  // The regression's values, for the results viewer's plot and summary of the latest report.
  std::optional<ReportedCase> regression;
};

class OtherAnalysesModel {
 public:
  SingleCaseAnalysis Analysis() const { return analysis_; }
  void SetAnalysis(SingleCaseAnalysis analysis) { analysis_ = analysis; }
  const std::string& Text(CaseField field) const { return TextOf(texts_, field); }
  void SetText(CaseField field, std::string text) { TextOf(texts_, field) = std::move(text); }
  LimitsChoice Limits() const { return limits_; }
  void SetLimits(LimitsChoice limits) { limits_ = limits; }
  Tail TailAsked() const { return tail_; }
  void SetTail(Tail tail) { tail_ = tail; }
  void SetNotes(std::vector<std::string> notes) { notes_ = std::move(notes); }

  // Reads the library's samples again when it exists (a look that changes nothing).
  void ReloadSamples(const std::string& libraryPath) {
    library_ = ListExistingLibrary(libraryPath);
  }
  const std::vector<ControlSample>& Samples() const { return library_.samples; }
  // Why the library could not be read; nothing when it could, or is not there.
  const std::optional<std::string>& LibraryProblem() const { return library_.problem; }

  // Fills the fields from the sample: one score from its X or Y, two scores from both, with the
  // r it holds or the one recovered from its paired t. The sample is named in the reports until a
  // field it filled is changed by hand or another sample is taken.
  void UseSample(const ControlSample& sample, SampleSide side);
  const std::optional<ControlSample>& SampleInUse() const { return sample_; }
  // A field typed by hand: the sample no longer describes the controls when one of its own
  // values changes.
  void EditField(CaseField field, std::string text);

  // A report, when the entries pass, is remembered as fitting them.
  OtherAnalysisOutcome Compute(const RunContext& context);
  // True once the analysis, a field, the limits, the tail, the notes or the sample named have
  // changed since the last report; false while there is none.
  bool ReportOutOfDate() const { return reported_ && *reported_ != Entries(); }

 private:
  // Everything a report is computed from.
  struct EntrySet {
    SingleCaseAnalysis analysis;
    FieldTexts texts;
    LimitsChoice limits;
    Tail tail;
    std::vector<std::string> notes;
    std::optional<std::string> sample;
    SampleSide side;
    bool operator==(const EntrySet&) const = default;
  };
  EntrySet Entries() const;

  SingleCaseAnalysis analysis_ = SingleCaseAnalysis::Score;
  FieldTexts texts_{};
  LimitsChoice limits_ = LimitsChoice::TwoSided;
  Tail tail_ = Tail::Lower;
  std::vector<std::string> notes_;
  LibraryListing library_;
  std::optional<ControlSample> sample_;
  SampleSide side_ = SampleSide::Y;
  std::optional<EntrySet> reported_;
};
