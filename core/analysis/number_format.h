#pragma once
// printf-style fixed-point and integer fields that always use a full stop, whatever the locale
// the hosting program has set: the report and the messages must read the same everywhere.

#include <initializer_list>
#include <string>
#include <string_view>

#include "distrib/extended_real.h"

// As "%<width>.<precision>Lf": right-aligned in at least width characters.
std::string FormatFixed(ExtendedReal value, int width, int precision);
// As "%<width>lld".
std::string FormatInteger(long long value, int width);
// Shortest text that reads back to the same long double, for machine-readable output.
std::string FormatRoundTrip(ExtendedReal value);
// The same for a double: an entry read as 78.1 prints as 78.1, not as its extended expansion.
std::string FormatRoundTrip(double value);
// The significant digits of value that its error bound leaves certain, as FormatRoundTrip writes
// them: value rounded to the most digits to which both ends of [value - error, value + error]
// round alike; "0" where the bound reaches across 0 or leaves no digit certain. With no error,
// FormatRoundTrip.
std::string FormatCertain(ExtendedReal value, ExtendedReal error);

// A small printf: "%%", and "%<width>[.<precision>]f" or "%<width>d" (also "D") taking the next
// value in order; the same bytes as the C library's printf in the C locale, in any locale.
// Integers are passed as long double, which holds every 32-bit value exactly. Raises
// EArgumentError when the values and the conversions differ in number, or %d meets a fraction.
// (The {fmt} library's printf would do, but its version here prints long doubles wrongly at a
// given precision: "%7.3f" of 5e-5 comes out as 0.0000500000000000000000006.)
std::string FormatLine(std::string_view pattern, std::initializer_list<ExtendedReal> values);
