#pragma once
// The other analyses of one case as the page asks for them (one score, the two differences and the
// regression with r given): the entries as typed, through the very steps quenlock-cli
// --analysis takes, so the report, the summary sentence and the JSON line are the ones it prints.

#include <optional>
#include <string>
#include <vector>

#include "analysis/sample_identity.h"
#include "other_analyses/single_case_job.h"
#include "outputs/summary_sentence.h"

struct SingleCasePageRequest {
  SingleCaseAnalysis analysis = SingleCaseAnalysis::Score;
  FieldTexts texts;
  LimitsChoice limits = LimitsChoice::TwoSided;
  Tail tail = Tail::Lower;
  std::vector<std::string> notes;        // one a line
  std::optional<SampleIdentity> sample;  // the library sample the controls came from
};

struct SingleCasePageReply {
  std::string report;  // what quenlock-cli writes to standard output, each line with its line end
  // Why the case has no report, lines broken with line feeds, and the field it concerns; none for
  // a failure of the computation itself.
  std::string error;
  std::optional<CaseField> errorField;
  bool errorInforms = false;  // the message informs rather than warns
  std::vector<std::string> warnings;
  SummarySentence summary;
  std::string json;  // the line quenlock-cli --format json writes, without its line end
};

SingleCasePageReply AnalyseSingleCaseForPage(const SingleCasePageRequest& request);
