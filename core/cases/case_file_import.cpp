/*
 * Reads a whole case file into CaseEntry values, stopping at the first fault of the file, its
 * header or a line. Each row keeps its controls only when the header has control or sample
 * columns.
 */
#include "cases/case_file_import.h"

#include "text_io/file_reading.h"

std::variant<std::vector<CaseEntry>, CaseFileError> ReadCaseFileEntries(const std::string& path) {
  std::ifstream stream;
  if (const auto reason = OpenForReading(path, stream)) return CaseFileError{*reason};
  CaseFileReader reader(stream, HeaderRule::NamedOrPasted);
  if (auto error = reader.ReadHeader()) return *error;
  std::vector<CaseEntry> entries;
  while (std::optional<CaseRow> row = reader.Next()) {
    if (!row->fault.empty())
      return CaseFileError{"line " + std::to_string(row->lineNumber) + ": " + row->fault};
    CaseEntry& entry = entries.emplace_back(
        CaseEntry{std::move(row->id), std::move(row->caseX), std::move(row->caseY)});
    if (reader.HasRowControls()) entry.rowControls = std::move(row->controls);
  }
  if (stream.bad()) return CaseFileError{"reading it failed"};
  return entries;
}
