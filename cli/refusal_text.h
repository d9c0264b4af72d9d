#pragma once
// What the command line says of a refused entry: the core's message as the worksheet words it,
// with a hint for a number typed with a decimal comma (the command line keeps the point only,
// since its lists use commas); or, for one line per row of a file, the message on one line that
// names the entry's column.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/input_checks.h"
#include "cases/analysed_case.h"
#include "other_analyses/field_checks.h"
#include "other_analyses/single_case_job.h"

// The entry a refusal is about: its column in a file of cases and its text as typed.
struct RefusedEntry {
  std::string_view column;
  std::string typed;
};

RefusedEntry EntryOf(const std::array<std::string, NumFields>& texts,
                     const FieldRejection& rejection);
RefusedEntry EntryOf(const FieldTexts& texts, const CaseFieldRejection& rejection);
// Nothing when the case was refused for something else than an entry (a row that cannot be read).
std::optional<RefusedEntry> EntryOf(const CaseJob& job, const AnalysedCase& analysed);
std::optional<RefusedEntry> EntryOf(const SingleCaseJob& job, const AnalysedSingleCase& analysed);

// "12.78" for "12,78": a number that only its decimal comma keeps from being read.
std::optional<std::string> WithDecimalPoint(std::string_view text);

// The message (lines broken with carriage returns), ending, for an entry typed with a decimal
// comma, with the entry as the command line takes it.
std::string RefusalMessage(const std::string& message, const std::optional<RefusedEntry>& entry);

// The message on one line, naming the entry's column: "case_y is empty", "sd_x is 0: Standard
// deviations must have a positive value."
std::string RefusalLine(const std::string& message, const std::optional<RefusedEntry>& entry);
