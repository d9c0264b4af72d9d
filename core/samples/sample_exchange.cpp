/*
 * Moves samples between text and the two exchange formats: reading picks JSON or CSV by the first
 * non-space character, writing and file names pick by ExchangeFormat, and ReadSamplesText gathers
 * what the streaming reader hands its sink.
 */
#include "samples/sample_exchange.h"

#include "samples/exchange_csv.h"
#include "samples/exchange_json.h"
#include "samples/sample_rules.h"

std::vector<RecordRejection> ReadSamplesInto(std::string_view text, const SampleSink& sink) {
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  // The search starts past a byte-order mark if there is one; text that is empty or only
  // whitespace gives npos and is read as CSV.
  const auto first =
      text.find_first_not_of(" \t\r\n", text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0);
  if (first != std::string_view::npos && text[first] == '{') return ReadJsonSamples(text, sink);
  return ReadCsvSamples(text, sink);
}

ReadSamples ReadSamplesText(std::string_view text) {
  ReadSamples read;
  read.rejected = ReadSamplesInto(
      text, [&read](ControlSample&& sample) { read.samples.push_back(std::move(sample)); });
  return read;
}

std::string WriteSamplesText(const std::vector<ControlSample>& samples, ExchangeFormat format) {
  return format == ExchangeFormat::Csv ? WriteCsvSamples(samples) : WriteJsonSamples(samples);
}

ExchangeFormat FormatForFileName(std::string_view fileName) {
  constexpr std::string_view kCsvExtension = ".csv";
  if (fileName.size() < kCsvExtension.size()) return ExchangeFormat::Json;
  // NameKey lowercases ASCII letters, so "DATA.CSV" gives ".csv" and is CSV; a name shorter than
  // the extension was already sent to JSON above.
  std::string tail = NameKey(fileName.substr(fileName.size() - kCsvExtension.size()));
  return tail == kCsvExtension ? ExchangeFormat::Csv : ExchangeFormat::Json;
}
