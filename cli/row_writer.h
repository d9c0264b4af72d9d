#pragma once
// How quenlock-cli writes each analysed case to standard output: one writer per output format,
// fed every case in file order.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cases/analysed_case.h"
#include "cases/case_source.h"
#include "cases/csv_rows.h"
#include "cli/cli_options.h"

class RowWriter {
 public:
  virtual ~RowWriter() = default;
  // Whether the analysis should compose the text report for each case.
  virtual bool WantsReport() const { return false; }
  virtual void Begin(std::ostream& /*out*/) {}
  // Called for every case, rejected ones included (their error is set).
  virtual void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) = 0;
  // What the error stream says of a rejected case (lines broken with carriage returns).
  virtual std::string ErrorText(const CaseJob& job, const AnalysedCase& analysed) const;
};

// The reports one after another, each after the first opened by the separator line, and the
// summary sentence after each when asked for; or, in the summary format, the sentences alone.
// In a batch, a line naming the case's id (or, without one, its line) opens each report, and the
// id or line leads each sentence of the summary format, and a rejected row has its line there too,
// so that the lines match the rows.
class ReportRowWriter : public RowWriter {
 public:
  ReportRowWriter(const CliOptions& options, bool batch) : options_(options), batch_(batch) {}
  bool WantsReport() const override { return options_.format == OutputFormat::Report; }
  void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) override;
  std::string ErrorText(const CaseJob& job, const AnalysedCase& analysed) const override;

 private:
  const CliOptions& options_;
  bool batch_;
  bool first_ = true;
};

// One JSON object a case on one line, rejected cases included.
class JsonRowWriter : public RowWriter {
 public:
  JsonRowWriter(LimitsChoice limits, ProbabilityMode mode) : limits_(limits), mode_(mode) {}
  void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) override;

 private:
  LimitsChoice limits_;
  ProbabilityMode mode_;
};

// A header, then one row per case in file order (cases/csv_rows.h), each written whole.
class CsvRowWriter : public RowWriter {
 public:
  CsvRowWriter(LimitsChoice limits, const CsvLayout& layout) : limits_(limits), layout_(layout) {}
  void Begin(std::ostream& out) override;
  void Write(std::ostream& out, const CaseJob& job, const AnalysedCase& analysed) override;

 private:
  LimitsChoice limits_;
  CsvLayout layout_;
};

// What the rows of a cases file carry besides the case's scores.
struct BatchColumns {
  bool ids = true;        // the file has an id column
  bool controls = false;  // the file gives rows their own control samples
};

// columns: nothing for a single case from the options.
std::unique_ptr<RowWriter> WriterFor(const CliOptions& options,
                                     const std::optional<BatchColumns>& columns = std::nullopt);
