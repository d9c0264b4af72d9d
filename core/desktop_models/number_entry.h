#pragma once
// How the windows' numeric fields take a number as people type or paste it: many keyboards and
// locales write the decimal point as a comma, and a number copied from a table or a PDF brings
// spaces and a line break along. The command line keeps the point only, since its lists use
// commas; the windows have no lists to confuse.

#include <string>
#include <string_view>

inline constexpr char kDecimalComma = ',';
inline constexpr char kDecimalPoint = '.';

// The character a typed key stands for in a number: a comma is the decimal point.
constexpr char NumberCharacter(char typed) {
  return typed == kDecimalComma ? kDecimalPoint : typed;
}

// A pasted number without the blanks and line breaks around it, its commas taken as points.
std::string PastedNumber(std::string_view pasted);
