/*
 * Checks a control sample before it is stored or imported. Its name must be non-blank, within the
 * length limit and on one line. Its statistics must pass the worksheet's field checks and then the
 * control-sample checks. Each check returns a message, or nothing when the sample passes.
 */
#include "samples/sample_rules.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "analysis/case_analysis.h"
#include "analysis/input_checks.h"
#include "text_io/utf8.h"

namespace {

// The cast lets the bytes of multibyte UTF-8 characters, which are negative as plain char, count
// as printable.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

}  // namespace

std::optional<std::string> NameFault(std::string_view name) {
  // A name of spaces only is blank; a tab or other control byte is caught by the later check
  // instead.
  if (name.find_first_not_of(' ') == std::string_view::npos)
    return std::string("A sample needs a name.");
  if (CharacterCount(name) > kMaxSampleNameLength)
    return "A sample's name may have at most " + std::to_string(kMaxSampleNameLength) +
           " characters.";
  if (std::any_of(name.begin(), name.end(), IsControl))
    return std::string("A sample's name must fit on one line.");
  return std::nullopt;
}

std::optional<FieldRejection> StatisticsRejection(
    const std::array<std::string, kSampleStatCount>& stats) {
  std::array<std::string, NumFields> texts;
  std::copy(stats.begin(), stats.end(), texts.begin());
  const CheckedFields checked = CheckFields(texts, DefaultFieldLabels(), kSampleStatCount);
  if (const auto* rejection = std::get_if<FieldRejection>(&checked)) return *rejection;
  return CheckControlSample(std::get<CaseInputs>(checked));
}

std::optional<std::string> StatisticsFault(const std::array<std::string, kSampleStatCount>& stats) {
  if (auto rejection = StatisticsRejection(stats)) return rejection->message;
  return std::nullopt;
}

std::optional<std::string> SampleFault(const ControlSample& sample) {
  if (auto fault = NameFault(sample.name)) return fault;
  return StatisticsFault(sample.stats);
}

// Lowercases ASCII letters only, so names that differ only in ASCII case share a key.
std::string NameKey(std::string_view name) {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return key;
}
