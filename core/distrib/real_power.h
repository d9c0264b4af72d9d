#pragma once

#include <cstdint>

#include "distrib/extended_real.h"

// Integer power by repeated squaring; a negative exponent gives the reciprocal.
ExtendedReal IntegerPower(ExtendedReal base, std::int32_t exponent);

// base^exponent: exact cases first (exponent 0, base 0, whole exponents through IntegerPower),
// otherwise exp(exponent * ln base), so a negative base with a fractional exponent raises.
ExtendedReal RealPower(ExtendedReal base, ExtendedReal exponent);

// Largest integer not above x, as a 32-bit integer. Raises EArgumentError when that integer is
// outside the 32-bit range or x is NaN.
std::int32_t FloorToInt(ExtendedReal x);
