#pragma once
// The typed decimal of an entry read to the wide real, for exact mode: the same texts as
// ParseNumber accepts, to within kWideReadError of the decimal's value (ParseNumber's double can
// be as far as a few 1e-16 of it, and a correlation of 0.99999999999999 then moves 1 - r by 1e-3
// of itself).

#include <string_view>

#include "distrib/wide_real.h"
#include "probability/tracked_real.h"

// Relative: the 34 leading significant digits are read exactly and the power of ten applied in at
// most a few roundings; later digits weigh under 1e-33 of the value.
inline constexpr WideReal kWideReadError = static_cast<WideReal>(2e-33);

// text is one that ParseNumber reads without an input error.
WideReal ReadWide(std::string_view text);

// A value read by ReadWide, within the reading's error of the decimal typed. A value handed in as
// a number is taken as meant; the same bound costs it nothing a report prints.
inline TrackedReal TypedValue(WideReal value) { return {value, kWideReadError * WideAbs(value)}; }
