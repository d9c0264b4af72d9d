#pragma once
// Cases pasted from a spreadsheet: one case a line, cells separated by tabs, three columns (ID, X,
// Y) or two (X, Y), with or without a header line. A cell that is not a number is kept as typed,
// so the row is marked and its message shown when it is analysed; only a wrong count of columns
// refuses the whole paste.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cases/case_file.h"

struct CaseEntry {
  std::string id;
  std::string caseX;
  std::string caseY;
  // Set for a row of a case file whose header names control columns, even where the row leaves
  // them empty: such a file's CSV output repeats the controls after id.
  std::optional<RowControls> rowControls = std::nullopt;

  // A row of a table of cases with nothing typed in it; a run leaves it out.
  bool Blank() const { return id.empty() && caseX.empty() && caseY.empty(); }
  bool operator==(const CaseEntry&) const = default;
};

struct PasteRefusal {
  std::string message;
};

std::variant<std::vector<CaseEntry>, PasteRefusal> ParsePastedCases(std::string_view text);

// Whether a first line's score cells name the columns rather than give a case: both are text.
bool NamesScoreColumns(std::string_view caseX, std::string_view caseY);

// Whether an entry reads as a number, as the worksheet's field checks read it; an empty entry
// does not.
bool ReadsAsNumber(std::string_view text);
