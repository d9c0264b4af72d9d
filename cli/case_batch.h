#pragma once
// A batch of cases: each job analysed on a pool of threads, the results written in file order by
// the format's writer, and warnings and rejections written to the error stream in the same order.
// Only a bounded window of jobs is in flight, so memory does not grow with the number of cases.

#include <ostream>
#include <string>

#include "cases/analysed_case.h"
#include "cases/case_source.h"
#include "cli/row_writer.h"

struct BatchSettings {
  CaseSettings analysis;
  int threads = 1;
  std::string fileName;  // names the file in messages about its rows
};

// True when every job was analysed and written; false when any was rejected.
bool RunCaseBatch(CaseSource& source, RowWriter& writer, const BatchSettings& settings,
                  std::ostream& out, std::ostream& err);

// The case's warnings to err, the case through the writer to out, then its error, if any, to err
// after where. True when the case had no error.
bool WriteAnalysedCase(const CaseJob& job, const AnalysedCase& analysed, const std::string& where,
                       RowWriter& writer, std::ostream& out, std::ostream& err);
