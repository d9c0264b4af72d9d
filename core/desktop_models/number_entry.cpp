/*
 * Trims blanks from both ends of a pasted number and turns each comma into a point; blanks inside
 * the number stay.
 */
#include "desktop_models/number_entry.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

}  // namespace

std::string PastedNumber(std::string_view pasted) {
  const std::size_t first = pasted.find_first_not_of(kBlanks);
  // Empty or all-blank text gives an empty number.
  if (first == std::string_view::npos) return {};
  const std::size_t last = pasted.find_last_not_of(kBlanks);
  std::string number(pasted.substr(first, last - first + 1));
  for (char& ch : number) ch = NumberCharacter(ch);
  return number;
}
