#pragma once
// The files samples are shared in. JSON (the documented format, versioned):
//   {"format": "quenlock-samples", "version": 1, "samples": [
//     {"name": "...", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "t": "6.5",
//      "n": "40", "label_x": "...", "label_y": "...", "source": "...", "notes": "...",
//      "created": "...", "updated": "..."}]}
// The six statistics are texts, so they come back exactly as typed (a JSON number is taken as
// the text it is written with). name and the six are required; the rest may be left out. A sample
// that holds the correlation r in place of its paired t gives "r" where "t" would be.
// CSV has a header naming the same fields; name and the six columns are required, with r in place
// of t or beside it (a row then leaves one of them empty). The r column is written only when a
// sample holds r.
// exchange_json.* and exchange_csv.* read and write each; exchange_fields.* holds what they share.
// Every record must pass the store's rules, and no two may have the same name.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "samples/control_sample.h"

inline constexpr std::string_view kExchangeFormatName = "quenlock-samples";
inline constexpr int kExchangeFormatVersion = 1;

// The file as a whole cannot be read (not JSON, wrong format, bad header...).
class ExchangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RecordRejection {
  int number = 0;  // 1-based, in file order
  std::string reason;
};

// Records that pass the store's rules, and every one that does not with its reason; an import
// goes ahead only when rejected is empty.
struct ReadSamples {
  std::vector<ControlSample> samples;
  std::vector<RecordRejection> rejected;
};

enum class ExchangeFormat { Json, Csv };

// Takes each record that passes the store's rules, in file order, as the file is read.
using SampleSink = std::function<void(ControlSample&&)>;

// Reads either format: a text that begins with '{' (after spaces) is JSON, anything else CSV.
// Each good sample goes to sink as soon as it is read, so that no more than one is held at a
// time; the records refused are returned with their reasons. A file refused whole throws
// ExchangeError, possibly after some of its samples have gone to sink.
std::vector<RecordRejection> ReadSamplesInto(std::string_view text, const SampleSink& sink);

// ReadSamplesInto, collecting the samples.
ReadSamples ReadSamplesText(std::string_view text);

std::string WriteSamplesText(const std::vector<ControlSample>& samples, ExchangeFormat format);

// CSV for a name ending in ".csv" (any case), JSON otherwise.
ExchangeFormat FormatForFileName(std::string_view fileName);
