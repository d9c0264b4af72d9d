#pragma once
// How quenlock-cli writes each single-case analysis to standard output: one writer per output
// format, fed every case in file order, rejected ones included.

#include <memory>
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "other_analyses/single_case_job.h"

class SingleCaseWriter {
 public:
  virtual ~SingleCaseWriter() = default;
  // Whether the analysis should compose the text report for each case.
  virtual bool WantsReport() const { return false; }
  virtual void Begin(std::ostream& /*out*/) {}
  virtual void Write(std::ostream& out, const SingleCaseJob& job,
                     const AnalysedSingleCase& analysed) = 0;
  // What the error stream says of a rejected case (lines broken with carriage returns).
  virtual std::string ErrorText(const SingleCaseJob& job, const AnalysedSingleCase& analysed) const;
};

// The settings the options give every case of a run.
SingleCaseSettings SingleCaseSettingsOf(const CliOptions& options);

// withIds: the cases come from a file with an id column.
std::unique_ptr<SingleCaseWriter> SingleCaseWriterFor(const CliOptions& options, bool withIds);
