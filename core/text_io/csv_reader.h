#pragma once
// CSV as the program reads it, for case files and samples files alike: fields separated by
// commas; a field that begins with a quote runs to the closing quote ("" inside is one quote) and
// may hold commas, and must be followed by a comma or the end of its line; a quote inside a field
// that does not begin with one is an ordinary character. Lines end in LF or CRLF; a line of
// nothing but spaces and tabs is blank and skipped, though still counted; a UTF-8 byte order mark
// at the start of the text is dropped.
//
// A quoted field may hold line breaks, each read as LF, so the lines up to its closing quote are
// one record whatever the reader takes: a line inside a quoted field never starts a record of its
// own. Unless fieldsSpanLines (a sample's notes may hold them), such a record is refused with a
// fault. Records are read one at a time, so a file of any length needs the memory of one record,
// and a record longer than maxRecordBytes is skipped with a fault.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class CsvFault {
  None,
  UnclosedQuote,     // a quoted field runs to the end of its line (or of the text)
  TextAfterQuote,    // a closing quote is followed by something other than a comma
  TooLong,           // the record is longer than the reader takes
  LineBreakInQuote,  // a quoted field holds a line break, which the reader does not take
};

struct CsvRecord {
  int lineNumber = 0;  // the line the record starts on, 1-based
  std::vector<std::string> fields;
  CsvFault fault = CsvFault::None;  // when set, the fields are not to be used
};

// Far beyond any row of cases or record of a sample; a longer one is not such a row.
inline constexpr std::size_t kMaxCsvRecordBytes = 1 << 20;

class CsvReader {
 public:
  CsvReader(std::istream& in, bool fieldsSpanLines,
            std::size_t maxRecordBytes = kMaxCsvRecordBytes);

  // The next record that is not blank, or nothing at the end of the text.
  std::optional<CsvRecord> Next();

 private:
  // The next line without its line end, or nothing at the end of the text; sets tooLong_ and
  // keeps only the first maxRecordBytes of a longer line.
  std::optional<std::string> NextLine();
  // Where splitting stands at the end of a line.
  struct SplitState {
    bool quoted = false;      // inside a quoted field
    bool afterQuote = false;  // just after a quoted field's closing quote
  };
  // Adds line's fields to record, the first continuing its last field; true when the line ends
  // inside a quoted field (whose line break is then part of the field).
  static bool Split(std::string_view line, CsvRecord& record, SplitState& state);

  std::istream& in_;
  bool fieldsSpanLines_;
  std::size_t maxRecordBytes_;
  int lineNumber_ = 0;
  bool tooLong_ = false;
};
