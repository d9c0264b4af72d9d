#pragma once
// Compute-time checks of the worksheet's entries: the number reader, the per-field checks with
// their exact messages, and the sequence that runs them over fields 1 to numInputs and stops at
// the first failure. Messages break lines with single carriage returns.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "analysis/program_identity.h"
#include "distrib/extended_real.h"
#include "distrib/wide_real.h"

inline constexpr std::string_view kInvalidEntryMessage =
    "There is an invalid data entry, which will be highlighted once you click 'OK', please "
    "re-enter.";

// inputError is set for a text that is not a number; value is then what the reader had reached:
// 0 (or -0), except after a second decimal point, where it is the signed value read before it.
struct ParsedNumber {
  double value = 0.0;
  bool inputError = false;
};

// Digits, at most one full stop and a leading minus; spaces are skipped anywhere. An empty text
// reads as 0 without error.
ParsedNumber ParseNumber(std::string_view text);

// message is empty unless inputError is set.
struct FieldCheck {
  double value = 0.0;
  bool inputError = false;
  std::string message;
};

// Like ParseNumber, but an empty text is an error with its own message.
FieldCheck CheckNumericField(std::string_view text, std::string_view label);

// nullopt when the value passes, otherwise the message to show.
std::optional<std::string> CheckPositiveSD(std::string_view label, double value);
std::optional<std::string> CheckSampleSize(std::string_view label, double value);
// A whole sample size from smallest up; the regression needs 4, an analysis on n - 1 degrees of
// freedom 2. CheckSampleSize is this with smallest 4.
std::optional<std::string> CheckSampleSizeFrom(std::string_view label, double value,
                                               std::int32_t smallest);

// "INPUT ERROR", the field's label and value, and what is wrong with the value: the layout of
// every message about a value that reads as a number but cannot be used.
std::string ValueFaultMessage(std::string_view label, double value, std::string_view fault);

// The fields as typed, read to the wide real for exact mode, whose steps from the inputs to the
// statistics can need more digits than a double holds.
struct TypedCaseValues {
  WideReal meanX = 0, sdX = 0, meanY = 0, sdY = 0, t = 0;
  WideReal caseX = 0, caseY = 0;
};

struct CaseInputs {
  ExtendedReal meanX = 0, sdX = 0, meanY = 0, sdY = 0, t = 0;
  std::int32_t n = 0;
  ExtendedReal caseX = 0, caseY = 0;
  // Set where the values were read from texts (CheckFields); exact mode otherwise takes the
  // values above as exact.
  std::optional<TypedCaseValues> typed{};
};

// The field checks warn; the analysis's rejection of an impossible t only informs.
enum class MessageKind { Warning, Information };

struct FieldRejection {
  int field = 0;  // 1-based, the field that should receive the focus
  std::string message;
  MessageKind kind = MessageKind::Warning;
};

using CheckedFields = std::variant<CaseInputs, FieldRejection>;

// Fields beyond numInputs are neither read nor checked and stay 0 in the result.
CheckedFields CheckFields(const std::array<std::string, NumFields>& texts,
                          const std::array<std::string, NumFields>& labels,
                          int numInputs = NumFields);

// For a field whose value is not a finite number (a pasted run of hundreds of digits reads as
// infinity); text is what the field shows.
std::string NonFiniteInputMessage(std::string_view label, std::string_view text);

// The eight prompts as owned strings, for callers that have no labels of their own.
std::array<std::string, NumFields> DefaultFieldLabels();
