#pragma once
// Reading a CSV file of cases: a header of case_x,case_y or id,case_x,case_y, then one case per
// line. Fields may be quoted ("" inside quotes is one quote); CRLF and LF line ends both work.
// A quoted field cannot span lines.

#include <istream>
#include <string>
#include <variant>
#include <vector>

struct CaseRow {
  int lineNumber = 0;  // 1-based line in the file
  std::string id;
  std::string caseX;
  std::string caseY;
  std::string fault;  // why the line could not be split into its fields; empty when it could
};

struct CaseFile {
  bool hasId = false;
  std::vector<CaseRow> rows;
};

struct CaseFileError {
  std::string message;
};

// Blank lines (nothing, or only spaces and tabs) are skipped, before the header too; line numbers
// count every line of the file. A line that cannot be split is kept as a row with its fault, so
// the caller can report it and go on with the others.
std::variant<CaseFile, CaseFileError> ReadCaseFile(std::istream& in);

// Quotes a field when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);
