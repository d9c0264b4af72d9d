/*
 * Reads and writes the CSV samples file. ReadCsvSamples checks the header once with CheckHeader.
 * It then turns each record into a sample through FillSample, and hands the sample and its fault
 * text (empty when readable) to a RecordCollector, which applies the store's rules and keeps the
 * rejections. Only a missing or faulty header, or a quote left open, stops the read.
 * WriteCsvSamples lays out the columns that WrittenKeys picks and fills each cell through
 * FieldSlot, the same lookup the reader uses.
 */
#include "samples/exchange_csv.h"

#include <set>

#include "samples/exchange_fields.h"
#include "text_io/csv_reader.h"
#include "text_io/csv_writer.h"
#include "text_io/text_quoting.h"
#include "text_io/view_stream.h"

namespace {

// Unknown and repeated columns are reported in the order they are met, then missing required keys
// in ExchangeKeys order. A header with an r column may leave out t.
void CheckHeader(const std::vector<std::string>& header) {
  // probe only lets FieldSlot answer whether a column is known; nothing is kept in it.
  ControlSample probe;
  std::set<std::string_view> seen;
  for (const auto& column : header) {
    if (FieldSlot(probe, column) == nullptr)
      throw ExchangeError("unknown column " + QuotedExcerpt(column));
    if (!seen.insert(column).second)
      throw ExchangeError("column " + QuotedExcerpt(column) + " appears twice");
  }
  for (const auto key : ExchangeKeys()) {
    if (IsRequiredKey(key, seen.contains(kRKey)) && !seen.contains(key))
      throw ExchangeError("the header has no " + QuotedExcerpt(key) + " column");
  }
}

std::string FaultText(const CsvRecord& record) {
  const std::string where = "line " + std::to_string(record.lineNumber);
  switch (record.fault) {
    case CsvFault::None:
      break;
    case CsvFault::UnclosedQuote:
      return where + ": a quote is not closed";
    case CsvFault::TextAfterQuote:
    case CsvFault::LineBreakInQuote:  // samples files are read with line breaks in fields
      return where + ": a quoted field is not closed properly";
    case CsvFault::TooLong:
      return where + " is longer than " + std::to_string(kMaxCsvRecordBytes) + " bytes";
  }
  return {};
}

// The record's fields in the sample, or why they cannot be taken.
std::string FillSample(const CsvRecord& record, const std::vector<std::string>& header,
                       ControlSample& sample) {
  if (record.fault != CsvFault::None) return FaultText(record);
  if (record.fields.size() != header.size()) {
    return "line " + std::to_string(record.lineNumber) + " has " +
           std::to_string(record.fields.size()) + " fields, the header " +
           std::to_string(header.size());
  }
  // CheckHeader has already refused unknown columns, so FieldSlot is not null here; fields the
  // header lacks stay empty in the sample.
  for (std::size_t i = 0; i < header.size(); ++i)
    *FieldSlot(sample, header[i]) = WithoutFormulaGuard(record.fields[i]);
  return {};
}

}  // namespace

std::vector<RecordRejection> ReadCsvSamples(std::string_view text, const SampleSink& sink) {
  ViewStream in(text);
  CsvReader reader(in, true);
  const std::optional<CsvRecord> header = reader.Next();
  if (!header) throw ExchangeError("the file is empty");
  if (header->fault != CsvFault::None) throw ExchangeError(FaultText(*header));
  CheckHeader(header->fields);
  RecordCollector collector(sink);
  while (std::optional<CsvRecord> record = reader.Next()) {
    // A quote left open swallows the rest of the file: no record after it can be told apart.
    if (record->fault == CsvFault::UnclosedQuote) throw ExchangeError(FaultText(*record));
    ControlSample sample;
    std::string fault = FillSample(*record, header->fields, sample);
    collector.Admit(std::move(sample), std::move(fault));
  }
  return std::move(collector).Rejected();
}

std::string WriteCsvSamples(const std::vector<ControlSample>& samples) {
  const auto keys = WrittenKeys(samples);
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) text += (i ? "," : "") + std::string(keys[i]);
  text += '\n';
  // Each sample is copied because FieldSlot takes a non-const sample. Every sample gets a cell for
  // every key, so an r column leaves empty cells for samples that hold t.
  for (ControlSample sample : samples) {
    for (std::size_t i = 0; i < keys.size(); ++i)
      text += (i ? "," : "") + CsvTextCell(*FieldSlot(sample, keys[i]));
    text += '\n';
  }
  return text;
}
