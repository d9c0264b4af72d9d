#pragma once
// A case file read whole for a window's table of cases. The command line streams its rows
// instead; both say the same about a file they cannot read (text_io/file_reading.h).

#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cases/case_file.h"
#include "cases/pasted_cases.h"

// Every row of the file with its own controls, if the file has such columns, or the first reason
// it cannot be taken: the file does not open, has no header (a paste's, such as ID,X,Y, will do
// too, as the same table takes a paste), or a line cannot be split
// into its fields. All or nothing, so a table never takes half a file. The controls themselves
// are checked when the row is run, so a bad one stops that row only.
std::variant<std::vector<CaseEntry>, CaseFileError> ReadCaseFileEntries(const std::string& path);
