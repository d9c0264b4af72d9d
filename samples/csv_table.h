#pragma once
// CSV as the samples files use it: a comma between fields, quotes around a field that holds a
// comma, a quote or a line break ("" inside quotes is one quote), CRLF or LF line ends. Unlike a
// case file, a quoted field may span lines, since a sample's notes may.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CsvRecord {
  int lineNumber = 0;  // where the record starts, 1-based
  std::vector<std::string> fields;
};

// Blank lines are skipped. CsvError for a quote left open at the end of the text.
std::vector<CsvRecord> ReadCsv(std::string_view text);

std::string CsvQuoted(std::string_view field);
