/*
 * Opens a case file and reads all its rows into entries, stopping at the first row that cannot be
 * split and naming its line. OpenCaseFile turns a failed open into a short reason.
 */
#include "cases/case_file_import.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

std::optional<std::string> OpenCaseFile(const std::string& path, std::ifstream& stream) {
  std::error_code error;
  // A folder opens as a stream that reads nothing, so it is caught first.
  if (std::filesystem::is_directory(path, error)) return "it is a folder";
  // Binary mode passes each byte through unchanged; the reader drops any CR itself.
  stream.open(path, std::ios::binary);
  if (stream) return std::nullopt;
  if (errno == ENOENT) return "there is no such file";
  if (errno == EACCES) return "permission denied";
  return std::generic_category().message(errno);
}

std::variant<std::vector<CaseEntry>, CaseFileError> ReadCaseFileEntries(const std::string& path) {
  std::ifstream stream;
  if (const auto reason = OpenCaseFile(path, stream)) return CaseFileError{*reason};
  CaseFileReader reader(stream);
  if (auto error = reader.ReadHeader()) return *error;
  std::vector<CaseEntry> entries;
  while (std::optional<CaseRow> row = reader.Next()) {
    if (!row->fault.empty())
      return CaseFileError{"line " + std::to_string(row->lineNumber) + ": " + row->fault};
    CaseEntry& entry = entries.emplace_back(
        CaseEntry{std::move(row->id), std::move(row->caseX), std::move(row->caseY)});
    // A row's control fields are kept only when the header named control columns.
    if (reader.HasRowControls()) entry.rowControls = std::move(row->controls);
  }
  // bad() marks a failed read, unlike the normal end of the file.
  if (stream.bad()) return CaseFileError{"reading it failed"};
  return entries;
}
