#pragma once
// A batch of cases: each job analysed on a pool of threads, the results written in file order by
// the format's writer, and warnings and rejections written to the error stream in the same order.
// Only a bounded window of jobs is in flight, so memory does not grow with the number of cases.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/sample_identity.h"
#include "cli/case_source.h"
#include "cli/row_writer.h"

struct BatchSettings {
  LimitsChoice limits = LimitsChoice::TwoSided;
  std::vector<std::string> notes;  // for each report
  std::optional<SampleIdentity> sample;  // the library sample that fields 1-6 came from
  int threads = 1;
  std::string fileName;  // names the file in messages about its rows
};

// True when every job was analysed and written; false when any was rejected.
bool RunCaseBatch(CaseSource& source, RowWriter& writer, const BatchSettings& settings,
                  std::ostream& out, std::ostream& err);

// The case through the field checks, the analysis and, when wanted, its report, with whatever
// it has to say on the error stream kept for writing in order (the error as the worksheet words
// it, lines broken with carriage returns).
AnalysedCase AnalyseJob(const CaseJob& job, const BatchSettings& settings, bool wantsReport);

// The case's warnings to err, the case through the writer to out, then its error, if any, to err
// after where. True when the case had no error.
bool WriteAnalysedCase(const CaseJob& job, const AnalysedCase& analysed, const std::string& where,
                       RowWriter& writer, std::ostream& out, std::ostream& err);
