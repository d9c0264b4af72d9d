#pragma once
// What a sample must satisfy to be stored: a usable name, and six statistics that a Compute
// would accept, refused with the very message Compute would show.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/input_checks.h"
#include "samples/control_sample.h"

// Thrown by the store when a sample breaks these rules; what() is the message to show.
class SampleRejected : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// nullopt when the name will do: 1 to 80 characters, not only spaces, no line breaks.
std::optional<std::string> NameFault(std::string_view name);

// The name as it is stored and looked up: without spaces before or after it, which would make two
// names that look the same differ.
std::string TrimmedName(std::string_view name);

// nullopt when every text of the sample will do: UTF-8, without the characters that would
// disguise it on a screen (controls, bidirectional formatting, zero width), on one line except
// the notes (which may also hold tabs); the times empty or as the store writes them. The message
// names the field as the samples files do ('notes').
std::optional<std::string> TextFault(const ControlSample& sample);

// The field checks of fields 1-6 and the impossible-t rule, as Compute meets them: the field to
// focus, the message and whether it warns or informs. nullopt when they pass.
std::optional<FieldRejection> StatisticsRejection(
    const std::array<std::string, kSampleStatCount>& stats);

// As StatisticsRejection, an impossible t explained as the windows explain it (Explained,
// analysis/impossible_t.h).
std::optional<FieldRejection> ExplainedStatisticsRejection(
    const std::array<std::string, kSampleStatCount>& stats);

// The message of StatisticsRejection alone.
std::optional<std::string> StatisticsFault(const std::array<std::string, kSampleStatCount>& stats);

// Where a sample's statistics fail and why: stat counts from 0 as stats does, and atR says the
// fault is in r, which stands in t's place.
struct SampleStatisticFault {
  std::size_t stat = 0;
  bool atR = false;
  std::string message;
};

// The sample's statistics: its paired t or its r, never both, then the checks that a Compute on
// the paired t or the regression with r given would make. The message alone is
// SampleStatisticsFault's.
std::optional<SampleStatisticFault> SampleStatisticsRejection(const ControlSample& sample);
std::optional<std::string> SampleStatisticsFault(const ControlSample& sample);

// NameFault, then TextFault, then SampleStatisticsFault.
std::optional<std::string> SampleFault(const ControlSample& sample);

// Names are compared without regard to case (ASCII letters, as the database compares them).
std::string NameKey(std::string_view name);
