#include "text_io/csv_writer.h"

#include <algorithm>

#include "text_io/character_classes.h"

namespace {

constexpr char kGuard = '\'';
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// Digits with at most one point, an optional sign and an optional exponent: a spreadsheet reads
// it as the number it is, not as a formula.
bool IsNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t exponentStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == exponentStart) return false;
  }
  return i == text.size();
}

// A text that begins like a formula, or is such a text after single quotes of its own.
bool NeedsGuard(std::string_view text) {
  const std::string_view rest = text.substr(std::min(text.find_first_not_of(kGuard), text.size()));
  return !rest.empty() && kFormulaStarts.find(rest.front()) != std::string_view::npos &&
         !IsNumber(rest);
}

}  // namespace

std::string CsvQuoted(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvTextCell(std::string_view text) {
  return CsvQuoted(NeedsGuard(text) ? kGuard + std::string(text) : std::string(text));
}

std::string WithoutFormulaGuard(std::string_view cell) {
  if (!cell.empty() && cell.front() == kGuard && NeedsGuard(cell.substr(1)))
    return std::string(cell.substr(1));
  return std::string(cell);
}
