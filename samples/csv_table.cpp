/*
 * Parses CSV text in one forward pass of a reader that keeps its position and the current line
 * number, and quotes single fields for writing. ReadRecord consumes characters up to an unquoted
 * line feed. ReadAll repeats it until the text is used up and drops blank records.
 */
#include "samples/csv_table.h"

namespace {

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  std::vector<CsvRecord> ReadAll() {
    std::vector<CsvRecord> records;
    while (pos_ < text_.size()) {
      CsvRecord record = ReadRecord();
      // A blank line reads as one empty field, so it is told apart from a line holding a lone
      // comma, which gives two fields.
      const bool blank = record.fields.size() == 1 && record.fields.front().empty();
      if (!blank) records.push_back(std::move(record));
    }
    return records;
  }

 private:
  CsvRecord ReadRecord() {
    CsvRecord record{line_, {}};
    std::string field;
    bool quoted = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (quoted) {
        // Line feeds inside quotes still advance the counter, so the next record's lineNumber
        // stays right.
        if (c == '\n') ++line_;
        if (c != '"') {
          field += c;
        } else if (pos_ < text_.size() && text_[pos_] == '"') {
          field += '"';
          ++pos_;
        } else {
          quoted = false;
        }
      } else if (c == '"') {
        quoted = true;
      } else if (c == ',') {
        record.fields.push_back(std::move(field));
        field.clear();
      } else if (c == '\n') {
        ++line_;
        break;
      } else if (c != '\r') {
        field += c;
      }
    }
    if (quoted)
      throw CsvError("line " + std::to_string(record.lineNumber) + ": a quote is not closed");
    record.fields.push_back(std::move(field));
    return record;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text) { return CsvReader(text).ReadAll(); }

std::string CsvQuoted(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}
