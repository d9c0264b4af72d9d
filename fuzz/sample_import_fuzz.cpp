// A samples file of any bytes, JSON or CSV, as an import reads it: the read ends, every record it
// takes passes the store's rules, and what is stored comes back from the library and from both of
// its export formats exactly as it went in.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "fuzz_check.h"
#include "samples/sample_exchange.h"
#include "samples/sample_rules.h"
#include "samples/sample_store.h"

namespace {

// The sample by its stored name, in the form that lets two sides be compared whole.
std::map<std::string, std::string> ByName(const std::vector<ControlSample>& samples,
                                          bool withTimes) {
  std::map<std::string, std::string> byName;
  for (const auto& sample : samples) {
    std::string whole = sample.name;
    for (const auto& stat : sample.stats) whole += '\x1F' + stat;
    for (const auto* text : {&sample.labelX, &sample.labelY, &sample.source, &sample.notes})
      whole += '\x1F' + *text;
    if (withTimes) whole += '\x1F' + sample.created + '\x1F' + sample.updated;
    byName[NameKey(sample.name)] = whole;
  }
  return byName;
}

SampleStore& Library() {
  static const std::string path = (std::filesystem::temp_directory_path() /
                                   ("sample_import_fuzz_" + std::to_string(getpid()) + ".sqlite"))
                                      .string();
  static SampleStore store = [] {
    std::filesystem::remove(path);
    return SampleStore(path);
  }();
  return store;
}

void Empty(SampleStore& store) {
  for (const auto& sample : store.List()) store.Remove(sample.name);
}

void CheckRoundTrip(const std::vector<ControlSample>& read) {
  SampleStore& store = Library();
  Empty(store);
  store.Import(read, ClashPolicy::Skip);
  const auto stored = store.List();
  FuzzCheck(ByName(stored, false) == ByName(read, false), "the library holds what was read");
  for (const auto format : {ExchangeFormat::Json, ExchangeFormat::Csv}) {
    const ReadSamples back = ReadSamplesText(WriteSamplesText(stored, format));
    FuzzCheck(back.rejected.empty(), "an export reads back without a rejection");
    FuzzCheck(ByName(back.samples, true) == ByName(stored, true),
              "an export reads back as the library holds it");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReadSamples read;
  try {
    read = ReadSamplesText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const ExchangeError& error) {
    FuzzCheck(*error.what() != '\0', "a refused file says why");
    return 0;
  }
  for (const auto& rejection : read.rejected)
    FuzzCheck(!rejection.reason.empty() && rejection.number > 0, "a rejection says which and why");
  for (const auto& sample : read.samples)
    FuzzCheck(!SampleFault(sample), "every sample read passes the store's rules");
  if (read.rejected.empty() && !read.samples.empty()) CheckRoundTrip(read.samples);
  return 0;
}
