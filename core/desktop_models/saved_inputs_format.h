#pragma once
// The content of the saved-inputs file without the file itself: one unterminated line of
// blank-separated texts, and the reader that takes it back as numbers.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/program_identity.h"

// Input/output errors of the saved-inputs file; what() is the text the error box shows.
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr char kInvalidNumericInput[] = "Invalid numeric input";

// A token as the file's reader accepts it: optional sign, digits with an optional point and
// fraction, optional exponent. nullopt for anything else, including values beyond a double.
std::optional<double> ParseSavedNumber(std::string_view token);

// Reads the file's numbers one by one. Characters of code 32 or less separate tokens; past the
// end every read gives 0. A token that is no number throws EInOutError(kInvalidNumericInput).
class SavedNumberReader {
 public:
  explicit SavedNumberReader(std::string content) : content_(std::move(content)) {}
  double Next();

 private:
  std::string content_;
  std::size_t position_ = 0;
};

// The text written for one field. Compute accepts some texts that the reader would not read back
// as the same number; those are written as the number Compute saw ("1 000" -> "1000", a lone
// sign or point -> "0"). Any other text is written exactly as typed.
std::string SavedFieldText(const std::string& fieldText);

// Each field's saved text followed by one blank, with no line break.
std::string ComposeInputsSection(const std::array<std::string, NumFields>& fieldTexts);
