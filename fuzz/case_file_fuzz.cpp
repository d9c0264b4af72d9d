// The command line's CSV case file on any bytes: the reader ends, every row it gives is whole or
// says why not, what a message would echo comes back printable, and each field written as a CSV
// cell reads back as itself.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cases/case_file.h"
#include "fuzz_check.h"
#include "text_io/csv_reader.h"
#include "text_io/csv_writer.h"
#include "text_io/printable_text.h"

namespace {

bool Printable(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  CaseFileReader reader(in);
  if (const auto error = reader.ReadHeader()) {
    FuzzCheck(!error->message.empty(), "a refused header says why");
    return 0;
  }
  int previousLine = 0;
  while (const auto row = reader.Next()) {
    FuzzCheck(row->lineNumber > previousLine, "rows come in file order with their own lines");
    previousLine = row->lineNumber;
    if (!row->fault.empty()) continue;
    for (const std::string* field : {&row->id, &row->caseX, &row->caseY}) {
      FuzzCheck(Printable(PrintableText(*field)), "an echoed field is printable");
      // After a first line, so that nothing in the field can be taken for a byte order mark; a
      // field of spaces and tabs alone would be a blank line.
      std::istringstream written("first\n" + CsvTextCell(*field) + "\n");
      CsvReader reader(written, true);
      reader.Next();
      const auto cell = reader.Next();
      const bool blank = field->find_first_not_of(" \t") == std::string::npos;
      FuzzCheck(blank || (cell && cell->fields.size() == 1 &&
                          WithoutFormulaGuard(cell->fields[0]) == *field),
                "a field written as a cell reads back as itself");
    }
  }
  return 0;
}
