#include "samples/exchange_json.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "samples/exchange_fields.h"
#include "text_io/text_quoting.h"

namespace {

using nlohmann::json;

// A field's value as the file gives it.
struct FieldValue {
  enum class Kind { Text, Number, Other } kind;
  std::string text;  // the text, or the number as written
};

// One record of the "samples" list, as its fields arrive.
struct RawRecord {
  bool isObject = true;
  std::vector<std::pair<std::string, FieldValue>> fields;
};

// What the file says at the top level.
struct Top {
  std::optional<std::string> format;  // set when "format" is a text
  bool formatGiven = false;
  bool versionReadable = false;  // a whole number this program reads
  bool versionGiven = false;
  bool samplesIsList = false;
  bool samplesGiven = false;
  std::string repeatedKey;  // the first of the three keys given twice
};

// Where the events stand: the top object, the "samples" list, a record in it, or a value being
// passed over.
class SamplesHandler : public nlohmann::json_sax<json> {
 public:
  // Each record of the list goes to onRecord once it is complete, so only one is held at a time.
  explicit SamplesHandler(std::function<void(RawRecord&&)> onRecord)
      : onRecord_(std::move(onRecord)) {}

  bool null() override { return Scalar(FieldValue::Kind::Other, {}); }
  bool boolean(bool) override { return Scalar(FieldValue::Kind::Other, {}); }
  bool number_integer(number_integer_t value) override {
    if (AtTop("version")) top_.versionReadable = value >= 1 && value <= kExchangeFormatVersion;
    return Scalar(FieldValue::Kind::Number, std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (AtTop("version"))
      top_.versionReadable =
          value >= 1 && value <= static_cast<number_unsigned_t>(kExchangeFormatVersion);
    return Scalar(FieldValue::Kind::Number, std::to_string(value));
  }
  bool number_float(number_float_t, const string_t& written) override {
    return Scalar(FieldValue::Kind::Number, written);
  }
  bool string(string_t& text) override {
    if (AtTop("format")) top_.format = text;
    return Scalar(FieldValue::Kind::Text, std::move(text));
  }
  bool binary(binary_t&) override { return Scalar(FieldValue::Kind::Other, {}); }

  bool start_object(std::size_t) override { return Open(false); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (skipping_ == 0 && depth_ == kTopDepth) TopKey(name);
    key_ = std::move(name);
    valueDue_ = true;
    return true;
  }

  // The parser stops at a malformed string, so the record and field it stood in are told here.
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    const bool inRecord = skipping_ == 0 && depth_ == kRecordDepth;
    if (inRecord && std::string_view(error.what()).find("UTF-8") != std::string_view::npos) {
      const std::string field = valueDue_ ? QuotedExcerpt(key_) : "a field's name";
      malformedText_ =
          "record " + std::to_string(recordCount_) + ": " + field + " is not UTF-8 text";
    }
    return false;
  }

  const Top& TopLevel() const { return top_; }
  // Where the parse stopped on text that is not UTF-8, when it stood inside a record.
  const std::string& MalformedText() const { return malformedText_; }

 private:
  static constexpr int kTopDepth = 1;
  static constexpr int kListDepth = 2;
  static constexpr int kRecordDepth = 3;

  bool AtTop(std::string_view name) const {
    return skipping_ == 0 && depth_ == kTopDepth && key_ == name;
  }

  void TopKey(const std::string& name) {
    for (const auto& [known, given] :
         {std::pair{"format", &top_.formatGiven}, std::pair{"version", &top_.versionGiven},
          std::pair{"samples", &top_.samplesGiven}}) {
      if (name != known) continue;
      if (*given && top_.repeatedKey.empty()) top_.repeatedKey = name;
      *given = true;
    }
  }

  // A value with nothing inside it: a record's field, a record that is not an object, or a top
  // level value.
  bool Scalar(FieldValue::Kind kind, std::string text) {
    valueDue_ = false;
    if (skipping_ > 0) return true;
    if (depth_ == kRecordDepth) {
      record_.fields.emplace_back(std::move(key_), FieldValue{kind, std::move(text)});
    } else if (depth_ == kListDepth) {
      StartRecord(false);
      EndRecord();
    }
    return true;
  }

  void StartRecord(bool isObject) {
    ++recordCount_;
    record_ = RawRecord{isObject, {}};
  }

  void EndRecord() { onRecord_(std::exchange(record_, RawRecord{})); }

  bool Open(bool list) {
    valueDue_ = false;
    if (skipping_ > 0) {
      ++skipping_;
    } else if (depth_ == 0 && !list) {
      ++depth_;  // the top object
    } else if (depth_ == kTopDepth && list && key_ == "samples") {
      top_.samplesIsList = true;
      ++depth_;
    } else if (depth_ == kListDepth) {
      StartRecord(!list);
      if (list) {
        EndRecord();
        skipping_ = 1;
      } else {
        ++depth_;
      }
    } else {
      if (depth_ == kRecordDepth)
        record_.fields.emplace_back(key_, FieldValue{FieldValue::Kind::Other, {}});
      skipping_ = 1;  // a value this reader does not look into
    }
    return true;
  }

  bool Close() {
    if (skipping_ > 0) {
      --skipping_;
    } else {
      if (depth_ == kRecordDepth) EndRecord();
      --depth_;
    }
    return true;
  }

  std::function<void(RawRecord&&)> onRecord_;
  Top top_;
  RawRecord record_;     // the record being read
  int recordCount_ = 0;  // records begun so far
  std::string key_;
  int depth_ = 0;          // 1 in the top object, 2 in the list, 3 in a record
  int skipping_ = 0;       // how deep inside a value being passed over
  bool valueDue_ = false;  // a key has come and its value not yet
  std::string malformedText_;
};

// Why the record cannot be taken, checked in the order a reader would fix them; the sample is
// filled from its fields as it goes.
std::string RecordFault(const RawRecord& raw, ControlSample& sample) {
  if (!raw.isObject) return "the record is not an object";
  std::set<std::string_view> seen;
  for (const auto& [key, value] : raw.fields) {
    if (!seen.insert(key).second) return QuotedExcerpt(key) + " appears twice";
  }
  const auto find = [&raw](std::string_view key) {
    return std::find_if(raw.fields.begin(), raw.fields.end(),
                        [key](const auto& entry) { return entry.first == key; });
  };
  const bool rGiven = find(kRKey) != raw.fields.end();
  for (const auto key : ExchangeKeys()) {
    const auto field = find(key);
    if (field == raw.fields.end()) {
      if (IsRequiredKey(key, rGiven)) return QuotedExcerpt(key) + " is missing";
      continue;
    }
    const FieldValue& value = field->second;
    const bool taken = value.kind == FieldValue::Kind::Text ||
                       (value.kind == FieldValue::Kind::Number && IsStatisticKey(key));
    if (!taken) return QuotedExcerpt(key) + " must be a text";
    *FieldSlot(sample, key) = value.text;
  }
  for (const auto& [key, value] : raw.fields) {
    if (FieldSlot(sample, key) == nullptr) return "unknown field " + QuotedExcerpt(key);
  }
  return {};
}

void CheckTopLevel(const Top& top) {
  if (!top.repeatedKey.empty())
    throw ExchangeError("the file gives \"" + top.repeatedKey + "\" twice");
  if (top.format != kExchangeFormatName)
    throw ExchangeError("the file is not a samples file (its \"format\" is not \"" +
                        std::string(kExchangeFormatName) + "\")");
  if (!top.versionReadable)
    throw ExchangeError("the file's version is not one this program reads (it reads version " +
                        std::to_string(kExchangeFormatVersion) + ")");
  if (!top.samplesIsList) throw ExchangeError("the file has no \"samples\" list");
}

constexpr int kJsonIndent = 2;

}  // namespace

std::vector<RecordRejection> ReadJsonSamples(std::string_view text, const SampleSink& sink) {
  RecordCollector collector(sink);
  SamplesHandler handler([&collector](RawRecord&& raw) {
    ControlSample sample;
    std::string fault = RecordFault(raw, sample);
    collector.Admit(std::move(sample), std::move(fault));
  });
  // Strings are taken as UTF-8 without checking them first; a malformed one fails the parse.
  if (!json::sax_parse(text, &handler)) {
    const std::string& malformed = handler.MalformedText();
    throw ExchangeError(malformed.empty() ? "the file is not valid JSON"
                                          : "the file is not valid JSON: " + malformed);
  }
  CheckTopLevel(handler.TopLevel());
  return std::move(collector).Rejected();
}

std::string WriteJsonSamples(const std::vector<ControlSample>& samples) {
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (ControlSample sample : samples) {
    // Written with the fields in the documented order, which a reader of the file expects.
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    for (const auto key : ExchangeKeys()) {
      if (WrittenFor(sample, key)) record[std::string(key)] = *FieldSlot(sample, key);
    }
    records.push_back(std::move(record));
  }
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  document["format"] = kExchangeFormatName;
  document["version"] = kExchangeFormatVersion;
  document["samples"] = std::move(records);
  // The store holds UTF-8 only; a library from before that rule may not, and its bytes are then
  // replaced rather than the export refused.
  return document.dump(kJsonIndent, ' ', false, json::error_handler_t::replace) + '\n';
}
