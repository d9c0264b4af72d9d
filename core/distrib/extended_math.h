#pragma once
// The elementary functions of the core's extended type. Where the C library computes them in that
// type (glibc on x86, whose long double has a 64-bit significand), they are the library's own.
// Emscripten's C library computes expl, logl, log1pl, erfcl and powl in double precision and
// double range although its long double is a 128-bit float: expl(800) is infinite there and
// logl(1e-400) minus infinity, and the last ten digits are noise. The web build therefore takes
// the series of series_math.h, which keep the whole range and an error of a few units in the
// 34th digit.

#include <cmath>

#include "distrib/extended_real.h"
#include "distrib/series_math.h"

#if defined(__EMSCRIPTEN__)
inline constexpr bool kLibraryHasExtendedMath = false;
#else
inline constexpr bool kLibraryHasExtendedMath = true;
#endif

inline ExtendedReal ExtendedExp(ExtendedReal x) {
  if constexpr (kLibraryHasExtendedMath) return std::exp(x);
  return SeriesExp(x);
}

inline ExtendedReal ExtendedLog(ExtendedReal x) {
  if constexpr (kLibraryHasExtendedMath) return std::log(x);
  return SeriesLog(x);
}

inline ExtendedReal ExtendedLog1p(ExtendedReal x) {
  if constexpr (kLibraryHasExtendedMath) return std::log1p(x);
  return SeriesLog1p(x);
}

inline ExtendedReal ExtendedErfc(ExtendedReal x) {
  if constexpr (kLibraryHasExtendedMath) return std::erfc(x);
  return SeriesErfc(x);
}

// 10 to a whole power.
inline ExtendedReal ExtendedPowerOfTen(int exponent) {
  if constexpr (kLibraryHasExtendedMath) return std::pow(10.0L, exponent);
  return SeriesPowerOfTen(exponent);
}
