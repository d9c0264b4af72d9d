#pragma once
// How a batch writes each analysed case to standard output: one writer per output format, fed in
// file order with the cases that were reported.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/case_pipeline.h"
#include "cli/case_source.h"

// One job after the analysis; what goes to the terminal's error stream travels with it, so that
// it comes out in file order too.
struct AnalysedCase {
  CaseOutcome outcome;
  std::vector<std::string> warnings;  // in the order raised
  std::string error;                  // why the case has no results; empty when it has them
};

class RowWriter {
 public:
  virtual ~RowWriter() = default;
  // Whether the analysis should compose the text report for each case.
  virtual bool WantsReport() const { return false; }
  virtual void Begin(std::ostream& /*out*/) {}
  // Called only for cases with results.
  virtual void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) = 0;
};

// The reports one after another, each after the first opened by the separator line.
class ReportRowWriter : public RowWriter {
 public:
  bool WantsReport() const override { return true; }
  void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) override;

 private:
  bool first_ = true;
};

// A header, then one row of full-precision figures per case.
class CsvRowWriter : public RowWriter {
 public:
  explicit CsvRowWriter(LimitsChoice limits) : limits_(limits) {}
  void Begin(std::ostream& out) override;
  void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) override;

 private:
  LimitsChoice limits_;
};
