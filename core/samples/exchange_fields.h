#pragma once
// The fields of a sample in the samples files, which both formats name alike, and the collecting
// of records as a file is read.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "samples/sample_exchange.h"

// In the documented order: name, the six statistics with r after t, then the optional texts.
const std::vector<std::string_view>& ExchangeKeys();

// The keys a file of these samples is written with: r only when one of them holds r, so that a
// file of samples that hold their paired t keeps the layout older readers expect.
std::vector<std::string_view> WrittenKeys(const std::vector<ControlSample>& samples);

// Whether the sample's record has the field: r only in a sample that holds it, and t in any other.
bool WrittenFor(const ControlSample& sample, std::string_view key);

// Where the field called key lives in sample; nullptr for a key the files do not have.
std::string* FieldSlot(ControlSample& sample, std::string_view key);

// name and the six statistics, except t when r is given in its place.
bool IsRequiredKey(std::string_view key, bool rGiven);
// The six statistics and r.
bool IsStatisticKey(std::string_view key);

inline constexpr std::string_view kRKey = "r";

// Takes the records of a file in order: each sample that passes the store's rules goes to the
// sink, and every one that does not is kept with its reason. A name given to an earlier record is
// refused too, since the file could not be imported as it stands.
class RecordCollector {
 public:
  explicit RecordCollector(const SampleSink& sink) : sink_(sink) {}
  // fault: why the record could not be read at all; empty when it could.
  void Admit(ControlSample sample, std::string fault);
  std::vector<RecordRejection> Rejected() &&;

 private:
  const SampleSink& sink_;
  std::vector<RecordRejection> rejected_;
  int number_ = 0;
  std::map<std::string, int> numberOfName_;  // by NameKey, the first record with each name
};
