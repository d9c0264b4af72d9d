#pragma once
// How quenlock-cli writes each analysed case to standard output: one writer per output format,
// fed every case in file order.

#include <memory>
#include <ostream>

#include "cases/analysed_case.h"
#include "cases/case_source.h"
#include "cli/cli_options.h"

class RowWriter {
 public:
  virtual ~RowWriter() = default;
  // Whether the analysis should compose the text report for each case.
  virtual bool WantsReport() const { return false; }
  virtual void Begin(std::ostream& /*out*/) {}
  // Called for every case, rejected ones included (their error is set).
  virtual void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) = 0;
};

// The reports one after another, each after the first opened by the separator line, and the
// summary sentence after each when asked for; or, in the summary format, the sentences alone.
class ReportRowWriter : public RowWriter {
 public:
  explicit ReportRowWriter(const CliOptions& options) : options_(options) {}
  bool WantsReport() const override { return options_.format == OutputFormat::Report; }
  void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) override;

 private:
  const CliOptions& options_;
  bool first_ = true;
};

// One JSON object a case on one line, rejected cases included.
class JsonRowWriter : public RowWriter {
 public:
  explicit JsonRowWriter(LimitsChoice limits) : limits_(limits) {}
  void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) override;

 private:
  LimitsChoice limits_;
};

// A header, then one row of full-precision figures per reported case; withControls adds the six
// control statistics each case used.
class CsvRowWriter : public RowWriter {
 public:
  CsvRowWriter(LimitsChoice limits, bool withControls)
      : limits_(limits), withControls_(withControls) {}
  void Begin(std::ostream& out) override;
  void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) override;

 private:
  LimitsChoice limits_;
  bool withControls_;
};

// rowControls: the cases file gives rows their own control samples.
std::unique_ptr<RowWriter> WriterFor(const CliOptions& options, bool rowControls = false);
