#include "cli/refusal_text.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "text_io/text_joining.h"
#include "text_io/utf8.h"

namespace {

constexpr std::string_view kDecimalHint = "use a point as the decimal separator: ";
constexpr std::string_view kInputErrorHeading = "INPUT ERROR";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string::npos; }

// The lines that say what is wrong: the heading and the "(  label:  value  )" line go, since the
// one-line form names the column and the value itself.
std::string Reason(const std::string& message) {
  std::istringstream lines(message);
  std::vector<std::string> kept;
  for (std::string line; std::getline(lines, line, '\r');) {
    const bool echo = line.starts_with('(') && line.ends_with(')');
    if (!Blank(line) && line != kInputErrorHeading && !echo) kept.push_back(line);
  }
  return Joined(kept, " ");
}

}  // namespace

RefusedEntry EntryOf(const std::array<std::string, NumFields>& texts,
                     const FieldRejection& rejection) {
  const auto index = static_cast<std::size_t>(rejection.field - 1);
  return {kWorksheetFieldKeys[index], texts[index]};
}

RefusedEntry EntryOf(const FieldTexts& texts, const CaseFieldRejection& rejection) {
  return {InfoOf(rejection.field).key, TextOf(texts, rejection.field)};
}

std::optional<RefusedEntry> EntryOf(const CaseJob& job, const AnalysedCase& analysed) {
  const auto& rejection = analysed.outcome.rejection;
  if (!job.fault.empty() || !rejection) return std::nullopt;
  return EntryOf(job.texts, *rejection);
}

std::optional<RefusedEntry> EntryOf(const SingleCaseJob& job, const AnalysedSingleCase& analysed) {
  const auto& rejection = analysed.outcome.rejection;
  if (!job.fault.empty() || !rejection) return std::nullopt;
  return EntryOf(job.texts, *rejection);
}

std::optional<std::string> WithDecimalPoint(std::string_view text) {
  std::string number;
  for (const char c : text)
    if (c != ' ') number += c;  // the number reader skips spaces anywhere
  const std::size_t comma = number.find(',');
  if (comma == std::string::npos) return std::nullopt;
  number[comma] = '.';
  const std::size_t start = number.starts_with('-') ? 1 : 0;
  const std::string_view digits = std::string_view(number).substr(start);
  const bool onePoint = digits.find('.') == digits.rfind('.');
  const std::size_t digitCount = std::count_if(digits.begin(), digits.end(), IsDigit);
  if (!onePoint || digitCount == 0 || digitCount + 1 != digits.size()) return std::nullopt;
  return number;
}

std::string RefusalMessage(const std::string& message, const std::optional<RefusedEntry>& entry) {
  const auto pointed = entry ? WithDecimalPoint(entry->typed) : std::nullopt;
  if (!pointed) return message;
  // "Enter numeric data only." goes on: "...only; use a point as the decimal separator: 12.78".
  const std::string said = message.ends_with('.') ? message.substr(0, message.size() - 1) : message;
  return said + "; " + std::string(kDecimalHint) + *pointed;
}

std::string RefusalLine(const std::string& message, const std::optional<RefusedEntry>& entry) {
  if (!entry) return Reason(message);
  const std::string column(entry->column);
  if (Blank(entry->typed)) return column + " is empty";
  if (ParseNumber(entry->typed).inputError) {
    if (const auto pointed = WithDecimalPoint(entry->typed))
      return column + " is not a number; " + std::string(kDecimalHint) + *pointed;
    return column + " is not a number: " + Excerpt(entry->typed);
  }
  return column + " is " + Excerpt(entry->typed) + ": " + Reason(message);
}
