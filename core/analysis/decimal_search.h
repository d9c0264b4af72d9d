#pragma once
// Decimal texts of floating-point values built on the C library's printf and strtod, which round
// correctly both ways, for a standard library without floating-point std::to_chars (the libc++
// of the web build). They give the bytes std::to_chars gives, which the tests check on the
// native build, where both exist.

#include <string>
#include <string_view>

#include "distrib/extended_real.h"

// As std::to_chars in fixed notation with this many decimals.
std::string FixedByPrintf(ExtendedReal value, int precision);

// As std::to_chars in its shortest form: the fewest significant digits that read back to the
// value, in fixed or scientific notation, whichever is shorter (fixed on a tie).
std::string ShortestDoubleBySearch(double value);

// The same for the 64-bit-significand extended format of the native build, whatever the width of
// long double here: a wider value is first rounded to that format, so a value that agrees with
// the native build's to its precision prints the same digits.
std::string ShortestExtendedBySearch(ExtendedReal value);

// As std::to_chars in scientific notation with this many decimals.
std::string ScientificByPrintf(ExtendedReal value, int precision);

// The digits of a finite, non-zero value's text in scientific notation ("-d.ddde+XX", as
// std::to_chars or printf write it), in std::to_chars' shortest notation: fixed or scientific,
// whichever is shorter (fixed on a tie), without trailing zeros in a fraction.
std::string InShortestNotation(std::string_view scientific);

// value rounded to bits significant bits, to nearest with ties to even.
ExtendedReal RoundToSignificantBits(ExtendedReal value, int bits);
