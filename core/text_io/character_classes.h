#pragma once
// Which characters a reader of numbers and lines treats alike, by ASCII alone and whatever the
// locale.

#include <string_view>

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a line holds nothing but spaces and tabs.
inline bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}
