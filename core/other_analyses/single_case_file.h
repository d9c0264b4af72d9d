#pragma once
// Reading a CSV file of single cases: a header naming, in any order, an optional id and any of
// the analysis's fields by their keys (mean, sd, n, case for one score; mean_x, sd_x, mean_y,
// sd_y, r, n, case_x, case_y for the others), then one case per line. A field the file has a
// column for takes each row's own value, so rows may differ in any of them; the others take the
// batch's value (the command line's). Read as text_io/csv_reader.h reads CSV, a line at a time.

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "other_analyses/single_case_job.h"
#include "text_io/csv_reader.h"

class SingleCaseFileReader {
 public:
  // shared: the values of the fields the file gives no column for.
  SingleCaseFileReader(std::istream& in, SingleCaseAnalysis analysis, FieldTexts shared);

  // Reads the header, after any blank lines; the message when it is missing, names a column
  // that is unknown, doubled or not one the analysis reads, or names none of the analysis's
  // fields.
  std::optional<std::string> ReadHeader();
  bool HasId() const { return idColumn_ >= 0; }
  // Whether each row gives its own value of the field.
  bool HasColumn(CaseField field) const;

  // The next row's job, or nothing at the end. A line that cannot be split is a job with its
  // fault, so the caller can report it and go on with the others.
  std::optional<SingleCaseJob> Next();

 private:
  struct Column {
    CaseField field;
    std::size_t index;
  };

  CsvReader csv_;
  SingleCaseAnalysis analysis_;
  FieldTexts shared_;
  int idColumn_ = -1;
  std::vector<Column> columns_;
  std::size_t width_ = 0;  // fields in the header
};
