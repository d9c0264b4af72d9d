/*
 * Turns the worksheet's field texts into the saved-inputs line and reads that line back as
 * numbers. HasNumberForm checks a token's shape before from_chars converts it, so ParseSavedNumber
 * accepts only that shape. SavedNumberReader splits its content at separators and passes each
 * token to ParseSavedNumber. SavedFieldText writes a field so that reading it back gives the
 * number Compute took from it.
 */
#include "desktop_models/saved_inputs_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/input_checks.h"
#include "text_io/character_classes.h"

namespace {

// Space and every byte code below it separate tokens, so tabs, carriage returns and line breaks
// split as blanks do; the unsigned cast keeps bytes of 128 and above out of this range.
constexpr unsigned char kLastSeparator = 32;

bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= kLastSeparator; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// True when the whole token has the form [sign] digits [. digits] [e [sign] digits] with at
// least one mantissa digit.
bool HasNumberForm(std::string_view token) {
  std::size_t at = 0;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
  const std::size_t integerEnd = SkipDigits(token, at);
  std::size_t mantissaDigits = integerEnd - at;
  at = integerEnd;
  if (at < token.size() && token[at] == '.') {
    const std::size_t fractionEnd = SkipDigits(token, at + 1);
    mantissaDigits += fractionEnd - (at + 1);
    at = fractionEnd;
  }
  // A lone sign, a lone point or ".e5" has no mantissa digit and is rejected before any exponent
  // is looked at.
  if (mantissaDigits == 0) return false;
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    const std::size_t exponentEnd = SkipDigits(token, at);
    // An 'e' needs at least one digit after its optional sign, so "1e" and "1e+" fail here.
    if (exponentEnd == at) return false;
    at = exponentEnd;
  }
  // Anything left over makes the token no number; in "1.2.3" the scan stops at the second point.
  return at == token.size();
}

}  // namespace

std::optional<double> ParseSavedNumber(std::string_view token) {
  if (!HasNumberForm(token)) return std::nullopt;
  // from_chars takes no plus sign and ignores the locale.
  if (token.front() == '+') token.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The shape is already checked, so this mostly catches overflow: "1e999" gives
  // result_out_of_range, and any infinite result is refused too.
  if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

double SavedNumberReader::Next() {
  while (position_ < content_.size() && IsSeparator(content_[position_])) ++position_;
  // Only separators were left, so a read past the end yields 0 instead of throwing.
  if (position_ == content_.size()) return 0.0;
  const std::size_t start = position_;
  while (position_ < content_.size() && !IsSeparator(content_[position_])) ++position_;
  const auto value = ParseSavedNumber(std::string_view(content_).substr(start, position_ - start));
  if (!value) throw EInOutError(kInvalidNumericInput);
  return *value;
}

std::string SavedFieldText(const std::string& fieldText) {
  if (fieldText.empty() || ParseSavedNumber(fieldText)) return fieldText;
  // Text that ParseNumber flags as an input error is kept as typed.
  if (ParseNumber(fieldText).inputError) return fieldText;
  std::string compact = fieldText;
  // Removing the blanks makes "1 000" the single token "1000"; left as it is, the reader would
  // take it as the two numbers 1 and 0.
  std::erase(compact, ' ');
  if (ParseSavedNumber(compact)) return compact;
  // Only a sign or a point is left, which Compute read as 0.
  return "0";
}

std::string ComposeInputsSection(const std::array<std::string, NumFields>& fieldTexts) {
  std::string content;
  for (const auto& text : fieldTexts) content += SavedFieldText(text) + ' ';
  return content;
}
