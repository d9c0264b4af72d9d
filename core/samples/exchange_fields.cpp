/*
 * Maps the file keys to a sample's fields, one list shared by both formats, and admits records as
 * they are read. ExchangeKeys fixes the order that both readers check and the JSON writer follows.
 * WrittenKeys and WrittenFor trim that list to what a file or a record holds, and FieldSlot points
 * each key at its string. RecordCollector::Admit numbers every record, applies SampleFault and
 * refuses repeated names, passing the rest to the sink.
 */
#include "samples/exchange_fields.h"

#include <algorithm>

#include "descriptions/analyses.h"
#include "samples/sample_rules.h"

namespace {

constexpr std::array<std::string_view, kSampleStatCount> kStatKeys = {
    kWorksheetFieldKeys[0], kWorksheetFieldKeys[1], kWorksheetFieldKeys[2],
    kWorksheetFieldKeys[3], kWorksheetFieldKeys[4], kWorksheetFieldKeys[5]};
constexpr std::string_view kNameKey = "name";
constexpr std::string_view kTKey = kPairedTKey;
constexpr std::array<std::string_view, 6> kOptionalKeys = {"label_x", "label_y", "source",
                                                           "notes",   "created", "updated"};

std::string* OptionalSlot(ControlSample& sample, std::string_view key) {
  if (key == "label_x") return &sample.labelX;
  if (key == "label_y") return &sample.labelY;
  if (key == "source") return &sample.source;
  if (key == "notes") return &sample.notes;
  if (key == "created") return &sample.created;
  if (key == "updated") return &sample.updated;
  return nullptr;
}

}  // namespace

const std::vector<std::string_view>& ExchangeKeys() {
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> all{kNameKey};
    for (const auto key : kStatKeys) {
      all.push_back(key);
      // r is placed straight after the t key, between t and n, rather than at the end.
      if (key == kTKey) all.push_back(kRKey);
    }
    all.insert(all.end(), kOptionalKeys.begin(), kOptionalKeys.end());
    return all;
  }();
  return keys;
}

std::vector<std::string_view> WrittenKeys(const std::vector<ControlSample>& samples) {
  const bool anyR = std::any_of(samples.begin(), samples.end(),
                                [](const ControlSample& sample) { return sample.HoldsR(); });
  std::vector<std::string_view> keys = ExchangeKeys();
  if (!anyR) std::erase(keys, kRKey);
  return keys;
}

bool WrittenFor(const ControlSample& sample, std::string_view key) {
  if (key == kRKey) return sample.HoldsR();
  // A sample holding r writes no t; a sample without r writes t, even when t is empty.
  return key != kTKey || !sample.HoldsR();
}

std::string* FieldSlot(ControlSample& sample, std::string_view key) {
  if (key == kNameKey) return &sample.name;
  if (key == kRKey) return &sample.r;
  const auto stat = std::find(kStatKeys.begin(), kStatKeys.end(), key);
  if (stat != kStatKeys.end()) return &sample.stats[stat - kStatKeys.begin()];
  return OptionalSlot(sample, key);
}

bool IsStatisticKey(std::string_view key) {
  return key == kRKey || std::find(kStatKeys.begin(), kStatKeys.end(), key) != kStatKeys.end();
}

bool IsRequiredKey(std::string_view key, bool rGiven) {
  if (key == kRKey) return false;
  if (key == kTKey) return !rGiven;
  return key == kNameKey || IsStatisticKey(key);
}

void RecordCollector::Admit(ControlSample sample, std::string fault) {
  // Every record is numbered, including unreadable ones, so the numbers in rejections count
  // records as they stand in the file.
  const int number = ++number_;
  const bool readable = fault.empty();
  sample.name = TrimmedName(sample.name);
  // The store's checks run only on a record that could be read at all.
  if (readable) fault = SampleFault(sample).value_or("");
  if (readable && !sample.name.empty()) {
    // emplace keeps the first record's number for a name. A readable record that SampleFault
    // refuses still claims its name, so a later record with the same NameKey, say record 5 after
    // record 2, is refused as a repeat of record 2.
    const auto [earlier, first] = numberOfName_.emplace(NameKey(sample.name), number);
    if (!first && fault.empty())
      fault = "the name '" + sample.name + "' is also that of record " +
              std::to_string(earlier->second);
  }
  if (fault.empty()) {
    sink_(std::move(sample));
  } else {
    rejected_.push_back({number, std::move(fault)});
  }
}

std::vector<RecordRejection> RecordCollector::Rejected() && { return std::move(rejected_); }
