#pragma once
// How a number read back from the saved-inputs file is shown in its field: six significant
// digits with trailing zeros dropped (.12345 -> "0.12345", 14.50 -> "14.5"). Where that rounding
// would need an exponent, which neither the keystroke filter nor Compute accepts, the same
// six-digit number is written out in plain decimals instead (0.00001 -> "0.00001",
// 1234567 -> "1234570"), so that every restored field computes as the number it shows.

#include <string>

std::string RestoredText(double value);
