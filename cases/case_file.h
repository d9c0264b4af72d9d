#pragma once
// Reading a CSV file of cases: a header of case_x,case_y or id,case_x,case_y, then one case per
// line. Fields may be quoted ("" inside quotes is one quote); CRLF and LF line ends both work.
// A quoted field cannot span lines.

#include <istream>
#include <optional>
#include <string>

struct CaseRow {
  int lineNumber = 0;  // 1-based line in the file
  std::string id;
  std::string caseX;
  std::string caseY;
  std::string fault;  // why the line could not be split into its fields; empty when it could
};

struct CaseFileError {
  std::string message;
};

// Reads the file one line at a time, so that a file of any length needs the memory of one row.
class CaseFileReader {
 public:
  explicit CaseFileReader(std::istream& in) : in_(in) {}

  // Reads the header, after any blank lines; the error when it is missing or not one of the two.
  // Blank lines hold nothing or only spaces and tabs; line numbers count every line of the file.
  std::optional<CaseFileError> ReadHeader();
  bool HasId() const { return hasId_; }
  // The next row, or nothing at the end. Blank lines are skipped. A line that cannot be split is
  // a row with its fault, so the caller can report it and go on with the others.
  std::optional<CaseRow> Next();

 private:
  std::istream& in_;
  int lineNumber_ = 0;
  bool hasId_ = false;
};

// Quotes a field when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);
