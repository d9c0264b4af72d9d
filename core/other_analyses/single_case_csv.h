#pragma once
// A batch of single-case analyses as CSV: a header, then one row per case in the file's order,
// rejected cases included, so that every output row matches its input row. Each row has the
// case's id (or its line in the file when the file has no ids), the analysis's entries as given,
// the results at full precision and, last, why the case was rejected (on one line); the cells a
// case did not reach, or its analysis and limits do not report, are empty.

#include <string>

#include "other_analyses/single_case_json.h"

std::string SingleCaseCsvHeader(SingleCaseAnalysis analysis, bool withIds);

// Without a line end.
std::string SingleCaseCsvRow(const SingleCaseRecord& record, bool withIds);
