/*
 * Reads a CSV of single cases in two steps. ReadHeader must run first: it maps each header name to
 * a case field or to the id column and records the header's width. Next then turns each later line
 * into a job that starts from the shared texts, with each column's value written over its field. A
 * line RowFault objects to becomes a job that carries only its line number and fault.
 */
#include "other_analyses/single_case_file.h"

#include <algorithm>

#include "cases/case_file.h"

namespace {

// Tries every field in turn; nullopt when no field has this key.
std::optional<CaseField> FieldKeyed(std::string_view key) {
  for (int k = 0; k < kCaseFieldCount; ++k) {
    const auto field = static_cast<CaseField>(k);
    if (InfoOf(field).key == key) return field;
  }
  return std::nullopt;
}

// Joins the keys with commas for messages; the separator goes only between keys, so a single key
// has none.
std::string KeysOf(SingleCaseAnalysis analysis) {
  std::string keys;
  for (const CaseField field : FieldsOf(analysis))
    keys += (keys.empty() ? "" : ", ") + std::string(InfoOf(field).key);
  return keys;
}

}  // namespace

SingleCaseFileReader::SingleCaseFileReader(std::istream& in, SingleCaseAnalysis analysis,
                                           FieldTexts shared)
    : csv_(in, false), analysis_(analysis), shared_(std::move(shared)) {}

bool SingleCaseFileReader::HasColumn(CaseField field) const {
  return std::any_of(columns_.begin(), columns_.end(),
                     [field](const Column& column) { return column.field == field; });
}

std::optional<std::string> SingleCaseFileReader::ReadHeader() {
  const std::optional<CsvRecord> record = csv_.Next();
  if (!record) return "the file is empty; it needs a header line";
  const std::string where = "line " + std::to_string(record->lineNumber) + ": ";
  if (record->fault != CsvFault::None) return where + "the header cannot be read as CSV";
  const std::vector<std::string>& header = record->fields;
  const std::string analysis(AnalysisName(analysis_));
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& name = header[i];
    const auto field = FieldKeyed(name);
    // 'id' is doubled once an id column is set, and a field is doubled once it has a column. This
    // check runs before the others, so a repeated field is reported as doubled instead of being
    // given a second column.
    const bool doubled = name == "id" ? idColumn_ >= 0 : field && HasColumn(*field);
    if (doubled) return where + "the column '" + name + "' appears twice";
    if (name == "id") {
      idColumn_ = static_cast<int>(i);
    } else if (!field) {
      return where + "unknown column '" + name + "'";
    } else if (!Reads(analysis_, *field)) {
      return where + "the column '" + name + "' is not one the " + analysis + " analysis reads (" +
             KeysOf(analysis_) + ")";
    } else {
      columns_.push_back({*field, i});
    }
  }
  // A header with only an id column is rejected here, because none of its columns would feed the
  // analysis.
  if (columns_.empty())
    return where + "the header names none of the " + analysis + " analysis's columns (" +
           KeysOf(analysis_) + ")";
  // Kept so that RowFault can check each row against the header's field count.
  width_ = header.size();
  return std::nullopt;
}

std::optional<SingleCaseJob> SingleCaseFileReader::Next() {
  const std::optional<CsvRecord> record = csv_.Next();
  if (!record) return std::nullopt;
  SingleCaseJob job;
  job.lineNumber = record->lineNumber;
  // A row with a fault returns with only its line number and fault set; its id and texts are never
  // filled.
  job.fault = RowFault(*record, width_);
  if (!job.fault.empty()) return job;
  if (idColumn_ >= 0) job.id = record->fields[static_cast<std::size_t>(idColumn_)];
  job.texts = shared_;
  for (const Column& column : columns_)
    TextOf(job.texts, column.field) = record->fields[column.index];
  return job;
}
