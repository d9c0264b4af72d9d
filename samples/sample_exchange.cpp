/*
 * Reads and writes lists of control samples as JSON or CSV, both driven by one table of field
 * names. Slot maps a field name to the string member of a ControlSample that it fills, and the
 * readers, the writers and the header check all go through it; every value, the statistics
 * included, is kept as text. Each record read goes through Admit, which runs the sample rules and
 * files the record either as a sample or as a numbered rejection, so one bad record does not stop
 * the read. Faults of the whole file, such as a wrong format name or a bad header, raise
 * ExchangeError instead.
 */
#include "samples/sample_exchange.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include <sstream>

#include "samples/sample_rules.h"
#include "text_io/csv_reader.h"
#include "text_io/csv_writer.h"

namespace {

using nlohmann::json;

// The field names of both formats, in the CSV header's order.
constexpr std::array<std::string_view, kSampleStatCount> kStatKeys = {"mean_x", "sd_x", "mean_y",
                                                                      "sd_y",   "t",    "n"};
constexpr std::string_view kNameKey = "name";
// Keys a record may leave out; a key that is neither one of these nor a required one is refused.
constexpr std::array<std::string_view, 6> kOptionalKeys = {"label_x", "label_y", "source",
                                                           "notes",   "created", "updated"};

// Returns null for a key it does not know, and callers use that as their test for an unknown field
// or column.
std::string* OptionalSlot(ControlSample& sample, std::string_view key) {
  if (key == "label_x") return &sample.labelX;
  if (key == "label_y") return &sample.labelY;
  if (key == "source") return &sample.source;
  if (key == "notes") return &sample.notes;
  if (key == "created") return &sample.created;
  if (key == "updated") return &sample.updated;
  return nullptr;
}

// The pointer is into the given sample, so it is good only while that sample lives. A statistic's
// position in kStatKeys is its index in stats, so "t" goes to stats[4].
std::string* Slot(ControlSample& sample, std::string_view key) {
  if (key == kNameKey) return &sample.name;
  const auto stat = std::find(kStatKeys.begin(), kStatKeys.end(), key);
  if (stat != kStatKeys.end()) return &sample.stats[stat - kStatKeys.begin()];
  return OptionalSlot(sample, key);
}

bool Required(std::string_view key) {
  return key == kNameKey || std::find(kStatKeys.begin(), kStatKeys.end(), key) != kStatKeys.end();
}

// Name first, then the six statistics, then the optional fields. This is both the CSV header
// written and the JSON field order.
std::vector<std::string_view> AllKeys() {
  std::vector<std::string_view> keys{kNameKey};
  keys.insert(keys.end(), kStatKeys.begin(), kStatKeys.end());
  keys.insert(keys.end(), kOptionalKeys.begin(), kOptionalKeys.end());
  return keys;
}

// Collects a record: the sample when it passes the rules, its rejection otherwise.
void Admit(ReadSamples& read, int number, ControlSample sample, std::string fault) {
  // A fault found while reading comes first; the rules run only on a record that was read whole.
  if (fault.empty()) {
    if (auto ruleFault = SampleFault(sample)) fault = *ruleFault;
  }
  if (fault.empty()) {
    read.samples.push_back(std::move(sample));
  } else {
    read.rejected.push_back({number, std::move(fault)});
  }
}

// A statistic may be a JSON number; it is then taken as written in the file.
std::string FieldText(const json& value, std::string_view key, std::string& fault) {
  if (value.is_string()) return value.get<std::string>();
  // A number is kept as its JSON text, so 12.5 becomes "12.5" and passes through the same checks
  // as a quoted value. A number under an optional key is refused like any other non-string.
  if (value.is_number() && std::find(kStatKeys.begin(), kStatKeys.end(), key) != kStatKeys.end())
    return value.dump();
  fault = "'" + std::string(key) + "' must be a text";
  return {};
}

std::string SampleFromJson(const json& record, ControlSample& sample) {
  if (!record.is_object()) return "the record is not an object";
  std::string fault;
  // Fields are read in AllKeys order, so when several are wrong, the first in that order is the
  // one reported.
  for (const auto key : AllKeys()) {
    const auto found = record.find(std::string(key));
    if (found == record.end()) {
      if (Required(key)) return "'" + std::string(key) + "' is missing";
      continue;
    }
    *Slot(sample, key) = FieldText(*found, key, fault);
    if (!fault.empty()) return fault;
  }
  // Unknown keys are looked for only after every known one has read cleanly.
  for (const auto& item : record.items()) {
    if (Slot(sample, item.key()) == nullptr) return "unknown field '" + item.key() + "'";
  }
  return {};
}

ReadSamples ReadJson(std::string_view text) {
  // Strings are taken as UTF-8 without checking them first; a malformed one fails the parse.
  const json document = json::parse(text, nullptr, false);
  // Parsing with exceptions disabled yields a discarded value on failure, which is turned here
  // into the file-level error.
  if (document.is_discarded()) throw ExchangeError("the file is not valid JSON");
  // A missing format compares as empty, so such a file is refused in the same way as one of
  // another format.
  if (!document.is_object() || document.value("format", "") != kExchangeFormatName)
    throw ExchangeError("the file is not a samples file (its \"format\" is not \"" +
                        std::string(kExchangeFormatName) + "\")");
  const auto version = document.find("version");
  // Any whole version from 1 up to the current one is accepted, and all of them are read by the
  // same code.
  if (version == document.end() || !version->is_number_integer() ||
      version->get<int>() > kExchangeFormatVersion || version->get<int>() < 1)
    throw ExchangeError("the file's version is not one this program reads (it reads version " +
                        std::to_string(kExchangeFormatVersion) + ")");
  const auto records = document.find("samples");
  if (records == document.end() || !records->is_array())
    throw ExchangeError("the file has no \"samples\" list");
  ReadSamples read;
  // Records are numbered from 1 in list order, so a rejection names the record's place in the
  // list, not a line.
  int number = 0;
  for (const json& record : *records) {
    ControlSample sample;
    std::string fault = SampleFromJson(record, sample);
    Admit(read, ++number, std::move(sample), std::move(fault));
  }
  return read;
}

std::vector<std::string*> HeaderSlots(const std::vector<std::string>& header,
                                      ControlSample& sample) {
  std::vector<std::string*> slots;
  for (const auto& column : header) slots.push_back(Slot(sample, column));
  return slots;
}

void CheckHeader(const std::vector<std::string>& header) {
  ControlSample probe;
  for (const auto& column : header) {
    if (Slot(probe, column) == nullptr) throw ExchangeError("unknown column '" + column + "'");
    if (std::count(header.begin(), header.end(), column) > 1)
      throw ExchangeError("column '" + column + "' appears twice");
  }
  for (const auto key : AllKeys()) {
    if (Required(key) && std::find(header.begin(), header.end(), key) == header.end())
      throw ExchangeError("the header has no '" + std::string(key) + "' column");
  }
}

std::string CsvFaultText(const CsvRecord& record) {
  const std::string where = "line " + std::to_string(record.lineNumber);
  switch (record.fault) {
    case CsvFault::None:
      break;
    case CsvFault::UnclosedQuote:
      return where + ": a quote is not closed";
    case CsvFault::TextAfterQuote:
      return where + ": a quoted field is not closed properly";
    case CsvFault::TooLong:
      return where + " is longer than " + std::to_string(kMaxCsvRecordBytes) + " bytes";
  }
  return {};
}

ReadSamples ReadCsvSamples(std::string_view text) {
  std::istringstream in{std::string(text)};
  CsvReader reader(in, true);
  std::optional<CsvRecord> header = reader.Next();
  if (!header) throw ExchangeError("the file is empty");
  if (header->fault != CsvFault::None) throw ExchangeError(CsvFaultText(*header));
  // The check leaves every header column with a non-null slot, so the assignments below never go
  // through a null pointer.
  CheckHeader(header->fields);
  ReadSamples read;
  int number = 0;
  while (std::optional<CsvRecord> record = reader.Next()) {
    // A quote left open swallows the rest of the file: no record after it can be told apart.
    if (record->fault == CsvFault::UnclosedQuote) throw ExchangeError(CsvFaultText(*record));
    ControlSample sample;
    std::string fault = CsvFaultText(*record);
    const auto& fields = record->fields;
    // A record with a reading fault keeps that fault; the field count is compared only for a
    // record read cleanly.
    if (fault.empty() && fields.size() != header->fields.size()) {
      fault = "line " + std::to_string(record->lineNumber) + " has " +
              std::to_string(fields.size()) + " fields, the header " +
              std::to_string(header->fields.size());
    }
    if (fault.empty()) {
      const auto slots = HeaderSlots(header->fields, sample);
      // Each field goes to the slot of its own column, so the columns may come in any order.
      for (std::size_t i = 0; i < fields.size(); ++i) *slots[i] = WithoutFormulaGuard(fields[i]);
    }
    Admit(read, ++number, std::move(sample), std::move(fault));
  }
  return read;
}

// Written with the fields in the documented order, which a reader of the file expects.
nlohmann::ordered_json SampleToJson(const ControlSample& sample) {
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  // Slot needs a sample it can change, hence the copy.
  ControlSample copy = sample;
  for (const auto key : AllKeys()) record[std::string(key)] = *Slot(copy, key);
  return record;
}

std::string WriteCsv(const std::vector<ControlSample>& samples) {
  const auto keys = AllKeys();
  std::string text;
  // The header names are written bare, since none of them holds a comma or a quote.
  for (std::size_t i = 0; i < keys.size(); ++i) text += (i ? "," : "") + std::string(keys[i]);
  text += '\n';
  // Taken by value for the same reason as the copy in SampleToJson.
  for (ControlSample sample : samples) {
    for (std::size_t i = 0; i < keys.size(); ++i)
      text += (i ? "," : "") + CsvTextCell(*Slot(sample, keys[i]));
    text += '\n';
  }
  return text;
}

constexpr int kJsonIndent = 2;

}  // namespace

ReadSamples ReadSamplesText(std::string_view text) {
  // Only a first non-blank '{' selects JSON; anything else, empty text included, goes to the CSV
  // reader.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '{') return ReadJson(text);
  return ReadCsvSamples(text);
}

std::string WriteSamplesText(const std::vector<ControlSample>& samples, ExchangeFormat format) {
  if (format == ExchangeFormat::Csv) return WriteCsv(samples);
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const auto& sample : samples) records.push_back(SampleToJson(sample));
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  document["format"] = kExchangeFormatName;
  document["version"] = kExchangeFormatVersion;
  document["samples"] = std::move(records);
  // Bytes that are not UTF-8 (a name typed in another encoding) are replaced, not refused.
  return document.dump(kJsonIndent, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

ExchangeFormat FormatForFileName(std::string_view fileName) {
  constexpr std::string_view kCsvExtension = ".csv";
  // Names shorter than the extension, and names with any other ending, get JSON. The ending goes
  // through NameKey, so ".CSV" also selects CSV.
  if (fileName.size() < kCsvExtension.size()) return ExchangeFormat::Json;
  std::string tail = NameKey(fileName.substr(fileName.size() - kCsvExtension.size()));
  return tail == kCsvExtension ? ExchangeFormat::Csv : ExchangeFormat::Json;
}
