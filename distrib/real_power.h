#pragma once

#include <cstdint>

// Integer power by repeated squaring; a negative exponent gives the reciprocal.
long double IntegerPower(long double base, std::int32_t exponent);

// base^exponent: exact cases first (exponent 0, base 0, whole exponents through IntegerPower),
// otherwise exp(exponent * ln base), so a negative base with a fractional exponent raises.
long double RealPower(long double base, long double exponent);

// Largest integer not above x, as a 32-bit integer. Raises EArgumentError when that integer is
// outside the 32-bit range or x is NaN.
std::int32_t FloorToInt(long double x);
