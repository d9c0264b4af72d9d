#pragma once
// printf-style fixed-point and integer fields that always use a full stop, whatever the locale
// the hosting program has set: the report and the messages must read the same everywhere.

#include <string>

// As "%<width>.<precision>Lf": right-aligned in at least width characters.
std::string FormatFixed(long double value, int width, int precision);
// As "%<width>lld".
std::string FormatInteger(long long value, int width);
// Shortest text that reads back to the same long double, for machine-readable output.
std::string FormatRoundTrip(long double value);
