/*
 * Reads and checks worksheet fields. ReadNumber walks a text one character at a time, building the
 * double digit by digit through extended precision. CheckNumericField and the value checks wrap
 * its result in messages laid out as INPUT ERROR, a bracketed label and value, then the fault.
 * CheckFields runs these over the fields in order and returns the first rejection with its 1-based
 * field. Otherwise it fills CaseInputs with the doubles and TypedCaseValues with wide reads of the
 * same texts.
 */
#include "analysis/input_checks.h"

#include <cmath>
#include <limits>

#include "analysis/narrow_to_double.h"
#include "analysis/number_format.h"
#include "analysis/wide_reading.h"
#include "distrib/extended_math.h"
#include "text_io/utf8.h"

namespace {

constexpr int kMessageWidth = 3;
constexpr int kMessageDecimals = 3;
constexpr std::int32_t kSmallestRegressionSample = 4;
constexpr char kBreak = '\r';
// Beyond this a double no longer converts to a 64-bit integer.
constexpr double kInt64Limit = 9223372036854775808.0;

struct Reading {
  double value = 0.0;
  bool ok = true;
};

double AppendIntegerDigit(double value, int digit) {
  // Each digit is applied in extended precision and narrowed once; past the double range
  // NarrowToDouble gives infinity, which later digits keep as infinity.
  return NarrowToDouble(static_cast<ExtendedReal>(value) * 10.0L + digit);
}

// The place value is formed as an exact power of ten (exact in the extended format up to 10^27),
// not by repeated division, so a long fraction keeps each digit at its true place.
double AppendFractionDigit(double value, int digit, int place) {
  // place 1 is the tenths: after 0.5, a digit 2 at place 2 adds 2/100, giving 0.52.
  return NarrowToDouble(value + digit / ExtendedPowerOfTen(place));
}

Reading ReadNumber(std::string_view text) {
  Reading reading;
  bool negative = false;
  bool inFraction = false;
  int place = 0;
  // The loop ends at the first fault, since it tests ok on every pass.
  for (std::size_t i = 0; i < text.size() && reading.ok; ++i) {
    const char c = text[i];
    // Spaces are skipped even between digits, so "1 2" reads as 12.
    if (c == ' ') continue;
    if (c == '-') {
      // Only a minus at index 0 counts; a leading space makes its index nonzero, so " -1" is a
      // fault.
      if (i == 0) {
        negative = true;
      } else {
        // A misplaced minus, like any other stray character, resets the value to 0 and ends the
        // read.
        reading = {0.0, false};
      }
    } else if (c == '.') {
      if (inFraction) {
        reading.ok = false;  // the value read so far stands
      } else {
        inFraction = true;
        place = 1;
      }
    } else if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      if (inFraction) {
        reading.value = AppendFractionDigit(reading.value, digit, place);
        ++place;
      } else {
        reading.value = AppendIntegerDigit(reading.value, digit);
      }
    } else {
      reading = {0.0, false};
    }
  }
  // The sign is applied even after a fault: "-x" leaves -0, and "-1.5." leaves -1.5.
  if (negative) reading.value = -reading.value;
  return reading;
}

// shown is cut short, so that a huge entry from a file is not echoed whole.
std::string Bracket(std::string_view label, std::string_view shown) {
  // The bracket is left open here; each caller closes it, with "  )" or ")".
  std::string text = "(  ";
  text += label;
  text += "  ";
  text += Excerpt(shown);
  return text;
}

}  // namespace

std::string ValueFaultMessage(std::string_view label, double value, std::string_view fault) {
  std::string message = "INPUT ERROR";
  message += kBreak;
  // The value is shown to three decimals in a field at least three wide.
  message += Bracket(label, FormatFixed(value, kMessageWidth, kMessageDecimals));
  message += "  )";
  message += kBreak;
  message += fault;
  return message;
}

std::string NonFiniteInputMessage(std::string_view label, std::string_view text) {
  std::string message = "INPUT ERROR";
  message += kBreak;
  message += Bracket(label, text);
  message += "  )";
  message += kBreak;
  // Two breaks before the fault, where ValueFaultMessage has one.
  message += kBreak;
  message += "The value is too large or is not a number.";
  return message;
}

ParsedNumber ParseNumber(std::string_view text) {
  const Reading reading = ReadNumber(text);
  // An empty text never enters the reader's loop, so it reads as 0 with no error.
  return {reading.value, !reading.ok};
}

FieldCheck CheckNumericField(std::string_view text, std::string_view label) {
  // Empty is tested before reading, because ReadNumber would accept it as 0.
  if (text.empty()) {
    std::string message = "INPUT ERROR";
    // The empty-field message has double breaks on both sides of the bracket and closes it with a
    // bare ")".
    message += {kBreak, kBreak};
    message += Bracket(label, text);
    message += ")";
    message += {kBreak, kBreak};
    message += "Data has not been entered in this field.";
    return {0.0, true, message};
  }
  const Reading reading = ReadNumber(text);
  if (reading.ok) return {reading.value, false, {}};
  std::string message = "INPUT ERROR";
  message += kBreak;
  message += Bracket(label, text);
  message += "  )";
  message += {kBreak, kBreak};
  message += "Enter numeric data only.";
  return {reading.value, true, message};
}

std::optional<std::string> CheckPositiveSD(std::string_view label, double value) {
  // Zero, negatives and NaN fail, NaN because the comparison is false.
  if (value > 0) return std::nullopt;
  return ValueFaultMessage(label, value, "Standard deviations must have a positive value.");
}

std::optional<std::string> CheckSampleSize(std::string_view label, double value) {
  return CheckSampleSizeFrom(label, value, kSmallestRegressionSample);
}

// Sizes beyond the 32-bit range that n is held in are refused too: they would wrap.
std::optional<std::string> CheckSampleSizeFrom(std::string_view label, double value,
                                               std::int32_t smallest) {
  // Non-finite values and those at or beyond 2^63 skip the integer cast and go straight to the
  // message.
  if (std::isfinite(value) && std::fabs(value) < kInt64Limit) {
    const auto whole = static_cast<std::int64_t>(value);
    // A fraction fails the first test and a size outside smallest to 2^31 - 1 the others: 12.0
    // truncates to 12 with remainder 0 and passes, 4.5 and 3 fail.
    if (value - static_cast<double>(whole) == 0 && whole >= smallest &&
        whole <= std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
  }
  return ValueFaultMessage(label, value,
                           "The value for sample size must be an integer greater than " +
                               std::to_string(smallest - 1) + ".");
}

std::array<std::string, NumFields> DefaultFieldLabels() {
  std::array<std::string, NumFields> labels;
  // labels[k] is the prompt of field k + 1, matching the texts[field - 1] indexing in CheckFields.
  for (int k = 0; k < NumFields; ++k) labels[k] = std::string(kFieldPrompts[k]);
  return labels;
}

namespace {

// The member holding a field's value, in CaseInputs or TypedCaseValues; null for n.
template <typename Values>
auto FieldSlot(Values& inputs, int field) -> decltype(&inputs.meanX) {
  // The return type is a pointer to the type of meanX, an ExtendedReal pointer for CaseInputs and
  // a WideReal pointer for TypedCaseValues, so one switch serves both.
  switch (field) {
    case kFieldMeanX:
      return &inputs.meanX;
    case kFieldSdX:
      return &inputs.sdX;
    case kFieldMeanY:
      return &inputs.meanY;
    case kFieldSdY:
      return &inputs.sdY;
    case kFieldT:
      return &inputs.t;
    case kFieldCaseX:
      return &inputs.caseX;
    case kFieldCaseY:
      return &inputs.caseY;
    default:
      // n has no slot here; CheckFields handles kFieldN before ever dereferencing the result.
      return nullptr;
  }
}

std::optional<std::string> FurtherCheck(int field, std::string_view label, double value) {
  // Means, t and the case values need only read as finite numbers.
  if (field == kFieldSdX || field == kFieldSdY) return CheckPositiveSD(label, value);
  if (field == kFieldN) return CheckSampleSize(label, value);
  return std::nullopt;
}

}  // namespace

CheckedFields CheckFields(const std::array<std::string, NumFields>& texts,
                          const std::array<std::string, NumFields>& labels, int numInputs) {
  CaseInputs inputs;
  TypedCaseValues typed;
  // Fields are 1-based, so texts and labels are indexed at field - 1; a numInputs below NumFields
  // leaves the later fields at 0.
  for (int field = 1; field <= NumFields && field <= numInputs; ++field) {
    const std::string& text = texts[field - 1];
    const std::string& label = labels[field - 1];
    const FieldCheck check = CheckNumericField(text, label);
    // An unreadable text is rejected first, so the finiteness test below sees only successful
    // reads.
    if (check.inputError) return FieldRejection{field, check.message};
    // A pasted run of hundreds of digits reads as infinity; nothing sound can follow from it.
    if (!std::isfinite(check.value))
      return FieldRejection{field, NonFiniteInputMessage(label, text)};
    if (auto fault = FurtherCheck(field, label, check.value)) {
      return FieldRejection{field, *fault};
    }
    // n goes to CaseInputs alone; every other field is stored twice, as the double read and as the
    // same text read again to the wide real.
    if (field == kFieldN) {
      // The cast is in range: CheckSampleSize has already confirmed a whole number from 4 up to
      // the 32-bit maximum.
      inputs.n = static_cast<std::int32_t>(check.value);
    } else {
      *FieldSlot(inputs, field) = check.value;
      *FieldSlot(typed, field) = ReadWide(text);
    }
  }
  // typed is set even when numInputs stops early, so exact mode takes the unread fields as typed
  // zeros.
  inputs.typed = typed;
  return inputs;
}
