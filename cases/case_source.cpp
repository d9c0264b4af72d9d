#include "cases/case_source.h"

std::optional<CaseJob> CsvCaseSource::Next() {
  std::optional<CaseRow> row = reader_.Next();
  if (!row) return std::nullopt;
  CaseJob job{row->lineNumber, std::move(row->id), controls_, std::move(row->fault)};
  job.texts[kFieldCaseX - 1] = std::move(row->caseX);
  job.texts[kFieldCaseY - 1] = std::move(row->caseY);
  return job;
}
