#pragma once

#include <cmath>

#include "distrib/extended_math.h"
#include "distrib/extended_real.h"
#include "distrib/math_error.h"

// Elementary operations that raise EMathError where a trapping floating-point unit would fault:
// the logarithm of zero (division by zero) or of a negative number (invalid operation), an
// exponential that overflows, a division by zero. Underflow stays silent.

inline ExtendedReal Ln(ExtendedReal x) {
  if (!(x > 0.0L))
    throw EMathError(x == 0.0L ? "Logarithm of zero" : "Logarithm of a negative number or NaN");
  return ExtendedLog(x);
}

inline ExtendedReal Exp(ExtendedReal x) {
  const ExtendedReal result = ExtendedExp(x);
  if (!std::isfinite(result)) throw EMathError("Floating-point overflow in an exponential");
  return result;
}

inline ExtendedReal Divide(ExtendedReal numerator, ExtendedReal denominator) {
  if (denominator == 0.0L) throw EMathError("Division by zero");
  return numerator / denominator;
}

inline ExtendedReal SquareRoot(ExtendedReal x) {
  if (!(x >= 0.0L)) throw EMathError("Square root of a negative number or NaN");
  return std::sqrt(x);
}

// For the end of a step that may have overflowed or produced NaN along the way.
inline ExtendedReal RequireFinite(ExtendedReal x) {
  if (!std::isfinite(x)) throw EMathError("Floating-point overflow or invalid operation");
  return x;
}
