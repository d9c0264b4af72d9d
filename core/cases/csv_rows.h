#pragma once
// The CSV rows of a batch: a header, then one row per case in the cases' order, so that every
// input row can be matched to its output. The command line writes them to its output and the case
// series window to a file, byte for byte the same.
//
// The first column names the row: its id, or, for a file without ids, its line. A case with
// results gives them at full precision; a rejected case keeps its place, with the entries it was
// given, empty result cells and its message in the last column, error.

#include <optional>
#include <string>
#include <string_view>

#include "analysis/case_analysis.h"
#include "cases/analysed_case.h"
#include "cases/case_source.h"

struct CsvLayout {
  bool withId = true;         // false: the row's line in a column line, in place of id
  bool withControls = false;  // the six control statistics each case used follow the first column
  ProbabilityMode mode = ProbabilityMode::Default;  // exact mode says so in a probabilities column
};

std::string CsvHeader(const CsvLayout& layout = {});

// The output's name for control column control (0 to 5, as kControlColumns): the one a cases
// file gives it, but paired_t for t.
std::string_view ControlOutputColumn(int control);

// An entry as given, without the blanks around it that the field checks skip.
std::string EntryText(const std::string& text);

// A cell of text from a file or a person, with what is not printable shown escaped as the
// reports show it (text_io/printable_text.h): a cell never carries control bytes that a
// terminal or a spreadsheet would act on.
std::string CsvPrintableCell(std::string_view text);

// A message in one cell, on one line: each run of line breaks between its words is one space.
std::string CsvMessageCell(std::string_view message);

// The case's row without its line end, or nothing for a case the batch was stopped before.
std::optional<std::string> CsvRow(const CaseJob& job, const AnalysedCase& analysed,
                                  LimitsChoice limits, const CsvLayout& layout = {});
