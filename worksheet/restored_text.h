#pragma once
// How a number read back from the saved-inputs file is shown in its field: six significant
// digits with trailing zeros dropped, plain notation for moderate magnitudes, otherwise one digit,
// the fraction if any, a capital E and the exponent without plus sign or leading zeros
// (1234567 -> "1.23457E6", 0.00001 -> "1E-5", .12345 -> "0.12345").

#include <string>

std::string RestoredText(double value);
