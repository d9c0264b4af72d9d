/*
 * Reads CSV one record at a time from the stream's buffer. NextLine takes one line without its
 * line end and cuts it at the record limit. Next skips blank lines, then passes lines to Split
 * until no quoted field is left open. The line count and the too-long flag are shared across these
 * calls, and a record's fault is settled only after all its lines are read.
 */
#include "text_io/csv_reader.h"

#include "text_io/character_classes.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

CsvReader::CsvReader(std::istream& in, bool fieldsSpanLines, std::size_t maxRecordBytes)
    : in_(in), fieldsSpanLines_(fieldsSpanLines), maxRecordBytes_(maxRecordBytes) {}

std::optional<std::string> CsvReader::NextLine() {
  std::streambuf* buffer = in_.rdbuf();
  std::string line;
  bool any = false;
  for (;;) {
    const auto c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in_.setstate(std::ios::eofbit);
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() < maxRecordBytes_) {
      line += static_cast<char>(c);
    } else {
      tooLong_ = true;  // the rest of the line is read and dropped
    }
  }
  // A last line without LF is still returned, because any byte read makes a line.
  if (!any) return std::nullopt;
  ++lineNumber_;
  // The mark is dropped from the first line only, so one found later in the text stays as data.
  if (lineNumber_ == 1 && line.starts_with(kUtf8Bom)) line.erase(0, kUtf8Bom.size());
  // A CRLF line loses its CR here, so a line break inside a quoted field is always stored as LF.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<CsvRecord> CsvReader::Next() {
  std::optional<std::string> line;
  // Blank lines are skipped, but a too-long line never is, so it comes back with its fault.
  do {
    tooLong_ = false;
    line = NextLine();
    if (!line) return std::nullopt;
  } while (!tooLong_ && IsBlank(*line));
  CsvRecord record{lineNumber_, {std::string()}, CsvFault::None};
  SplitState state;
  std::size_t bytes = line->size();
  while (Split(*line, record, state)) {
    if (tooLong_ || !(line = NextLine())) {
      record.fault = CsvFault::UnclosedQuote;
      break;
    }
    bytes += line->size();
    tooLong_ = tooLong_ || bytes > maxRecordBytes_;
  }
  const bool spansLines = lineNumber_ != record.lineNumber;
  if (spansLines && !fieldsSpanLines_ && record.fault == CsvFault::None)
    record.fault = CsvFault::LineBreakInQuote;
  // TooLong overrides any other fault, including the UnclosedQuote set when a too-long line leaves
  // a quoted field open.
  if (tooLong_) record.fault = CsvFault::TooLong;
  return record;
}

bool CsvReader::Split(std::string_view line, CsvRecord& record, SplitState& state) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    std::string& field = record.fields.back();
    if (state.quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        state = {false, true};
      }
    } else if (c == ',') {
      record.fields.emplace_back();
      state.afterQuote = false;
    } else if (state.afterQuote) {
      record.fault = CsvFault::TextAfterQuote;
      return false;
    } else if (c == '"' && field.empty()) {
      state.quoted = true;
    } else {
      field += c;
    }
  }
  if (state.quoted) record.fields.back() += '\n';
  return state.quoted;
}
