/*
 * Decides whether a sample may be stored and, if not, gives the first fault as a message. Names
 * are checked for blankness, length and control bytes; each text field is walked code point by
 * code point for hidden characters; stored times must have the store's shape and name a real day;
 * the statistics go through Compute's field checks and impossible-t rule, or, for a sample holding
 * r, the regression's checks with r in t's place.
 */
#include "samples/sample_rules.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <variant>

#include "analysis/case_analysis.h"
#include "analysis/impossible_t.h"
#include "analysis/input_checks.h"
#include "other_analyses/field_checks.h"
#include "text_io/utf8.h"

namespace {

// The cast keeps UTF-8 bytes of 0x80 and above from reading as negative on a signed char and
// passing as controls.
bool IsControlCharacter(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// One member pointer per text field lets TextFault loop over them all; multiLine lets the notes
// keep newlines and tabs.
struct TextField {
  std::string_view key;  // as the samples files name it
  std::string ControlSample::*text;
  bool multiLine;
};

constexpr std::array<TextField, 5> kTextFields = {{
    {"name", &ControlSample::name, false},
    {"label_x", &ControlSample::labelX, false},
    {"label_y", &ControlSample::labelY, false},
    {"source", &ControlSample::source, false},
    {"notes", &ControlSample::notes, true},
}};

// Four uppercase hex digits, most significant first: 0x7F gives "U+007F".
std::string CodePointName(char32_t c) {
  constexpr int kDigits = 4;
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string name = "U+";
  for (int k = kDigits - 1; k >= 0; --k) name += kHex[(c >> (4 * k)) & 0xF];
  return name;
}

std::string_view KindName(HiddenKind kind) {
  switch (kind) {
    case HiddenKind::Control:
      return "control character";
    case HiddenKind::BidiFormatting:
      return "bidirectional formatting character";
    case HiddenKind::ZeroWidth:
      return "zero-width character";
  }
  return "character";
}

std::optional<std::string> FieldFault(const TextField& field, std::string_view text) {
  const std::string quoted = "'" + std::string(field.key) + "'";
  // Checked first so that the walk below steps only through well-formed sequences.
  if (!IsWellFormedUtf8(text)) return quoted + " is not UTF-8 text.";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = WellFormedLength(text, at);
    const char32_t c = CodePointAt(text, at, length);
    at += length;
    // Newline and tab are let through only in the notes; the first hidden character found ends the
    // walk.
    if (field.multiLine && (c == '\n' || c == '\t')) continue;
    if (const auto kind = HiddenKindOf(c))
      return quoted + " may not hold the " + std::string(KindName(*kind)) + " " + CodePointName(c) +
             ".";
  }
  return std::nullopt;
}

// "2026-12-17T03:53:20Z", a day that exists.
bool IsStoreTime(std::string_view time) {
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
  // Each 'd' must be an ASCII digit and every other character must match exactly, so stoi below
  // sees only digits.
  if (time.size() != kShape.size()) return false;
  for (std::size_t k = 0; k < kShape.size(); ++k) {
    const bool digit = time[k] >= '0' && time[k] <= '9';
    if (kShape[k] == 'd' ? !digit : time[k] != kShape[k]) return false;
  }
  const auto number = [time](std::size_t at, std::size_t length) {
    return std::stoi(std::string(time.substr(at, length)));
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  // February gets 29 days here; the leap test below then refuses the 29th unless the year divides
  // by 4 and not by 100, or by 400.
  constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  if (month == 2 && day == 29 && !leap) return false;
  constexpr int kLastHour = 23, kLastMinute = 59, kLastSecond = 60;  // 60: a leap second
  return number(11, 2) <= kLastHour && number(14, 2) <= kLastMinute && number(17, 2) <= kLastSecond;
}

}  // namespace

std::optional<std::string> NameFault(std::string_view name) {
  // Only the space character counts as blank; a name of tabs passes here and fails the
  // control-byte test below.
  if (name.find_first_not_of(' ') == std::string_view::npos)
    return std::string("A sample needs a name.");
  if (CharacterCount(name) > kMaxSampleNameLength)
    return "A sample's name may have at most " + std::to_string(kMaxSampleNameLength) +
           " characters.";
  if (std::any_of(name.begin(), name.end(), IsControlCharacter))
    return std::string("A sample's name must fit on one line.");
  return std::nullopt;
}

std::string TrimmedName(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  // Only spaces are trimmed: "  ab " gives "ab", and a name of spaces alone gives an empty string.
  if (first == std::string_view::npos) return {};
  return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

std::optional<std::string> TextFault(const ControlSample& sample) {
  for (const TextField& field : kTextFields) {
    // The name is checked here as well, for UTF-8 and hidden characters; the first failing field
    // in kTextFields order is reported.
    if (auto fault = FieldFault(field, sample.*field.text)) return fault;
  }
  for (const auto& [key, time] :
       {std::pair{"created", &sample.created}, std::pair{"updated", &sample.updated}}) {
    if (!time->empty() && !IsStoreTime(*time))
      return "'" + std::string(key) + "' is not a time such as 2026-12-17T03:53:20Z.";
  }
  return std::nullopt;
}

namespace {

CheckedFields CheckedStatistics(const std::array<std::string, kSampleStatCount>& stats) {
  // The six texts fill the front of a NumFields-long array with the rest left empty, and
  // kSampleStatCount is given to CheckFields as the count.
  std::array<std::string, NumFields> texts;
  std::copy(stats.begin(), stats.end(), texts.begin());
  return CheckFields(texts, DefaultFieldLabels(), kSampleStatCount);
}

}  // namespace

std::optional<FieldRejection> StatisticsRejection(
    const std::array<std::string, kSampleStatCount>& stats) {
  const CheckedFields checked = CheckedStatistics(stats);
  if (const auto* rejection = std::get_if<FieldRejection>(&checked)) return *rejection;
  // CheckControlSample runs only on inputs that parsed, so a field fault is reported before the
  // impossible-t rule is tried.
  return CheckControlSample(std::get<CaseInputs>(checked));
}

std::optional<FieldRejection> ExplainedStatisticsRejection(
    const std::array<std::string, kSampleStatCount>& stats) {
  auto rejection = StatisticsRejection(stats);
  if (!rejection || rejection->message != kImpossibleTMessage) return rejection;
  // The fields passed their checks, so they read as the analysis read them.
  return Explained(*rejection, std::get<CaseInputs>(CheckedStatistics(stats)));
}

std::optional<std::string> StatisticsFault(const std::array<std::string, kSampleStatCount>& stats) {
  if (auto rejection = StatisticsRejection(stats)) return rejection->message;
  return std::nullopt;
}

std::optional<SampleStatisticFault> SampleStatisticsRejection(const ControlSample& sample) {
  constexpr std::size_t kT = 4;
  if (!sample.HoldsR()) {
    const auto rejection = StatisticsRejection(sample.stats);
    if (!rejection) return std::nullopt;
    // FieldRejection's field counts from 1, so field 1 becomes stat 0.
    return SampleStatisticFault{static_cast<std::size_t>(rejection->field - 1), false,
                                rejection->message};
  }
  // A sample holding r must leave t empty; the fault points at t's place with atR set.
  if (!sample.stats[kT].empty())
    return SampleStatisticFault{
        kT, true, "A sample holds its paired t or its r, not both: leave 't' or 'r' empty."};
  constexpr std::array<CaseField, kSampleStatCount> kStatFields = {CaseField::MeanX, CaseField::SdX,
                                                                   CaseField::MeanY, CaseField::SdY,
                                                                   CaseField::R,     CaseField::N};
  // Follows the regression's field order, skips fields a sample cannot hold, and returns at the
  // first that CheckCaseField refuses.
  for (const CaseField field : FieldsOf(SingleCaseAnalysis::Regression)) {
    const auto at = std::find(kStatFields.begin(), kStatFields.end(), field);
    if (at == kStatFields.end()) continue;  // the case's scores, which a sample does not hold
    const auto stat = static_cast<std::size_t>(at - kStatFields.begin());
    // CaseField::R sits at t's index in kStatFields, so at that index the sample's r text is
    // checked.
    const std::string& text = stat == kT ? sample.r : sample.stats[stat];
    const auto checked = CheckCaseField(SingleCaseAnalysis::Regression, field, text);
    if (const auto* rejection = std::get_if<CaseFieldRejection>(&checked))
      return SampleStatisticFault{stat, stat == kT, rejection->message};
  }
  return std::nullopt;
}

std::optional<std::string> SampleStatisticsFault(const ControlSample& sample) {
  if (auto fault = SampleStatisticsRejection(sample)) return fault->message;
  return std::nullopt;
}

std::optional<std::string> SampleFault(const ControlSample& sample) {
  if (auto fault = NameFault(sample.name)) return fault;
  if (auto fault = TextFault(sample)) return fault;
  return SampleStatisticsFault(sample);
}

std::string NameKey(std::string_view name) {
  std::string key(name);
  // "Ab" and "aB" both give the key "ab", while bytes outside A-Z, such as those of a non-ASCII
  // letter, are kept as they are.
  std::transform(key.begin(), key.end(), key.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return key;
}
