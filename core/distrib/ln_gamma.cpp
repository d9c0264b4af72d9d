#include <array>

#include "distrib/checked_math.h"
#include "distrib/extended_real.h"
#include "distrib/special_functions.h"

namespace {

// Lanczos coefficients for gamma = 5, six terms, as tabulated in Numerical Recipes in C, 2nd
// edition, section 6.1; the digits are the fixed ones of this approximation, and so is the
// rounded sqrt(2 pi) below (not the exact value).
constexpr std::array<ExtendedReal, 6> kLanczosCoefficients = {
    76.18009172947146L,  -86.50532032941677L,    24.01409824083091L,
    -1.231739572450155L, 0.1208650973866179E-2L, -0.5395239384953E-5L,
};
constexpr ExtendedReal kLanczosShift = 5.5L;
constexpr ExtendedReal kSqrtTwoPi = 2.5066282746310005L;

}  // namespace

ExtendedReal LnGamma(ExtendedReal x) {
  ExtendedReal y = x - 1.0L;
  ExtendedReal t = y + kLanczosShift;
  t = (y + 0.5L) * Ln(t) - t;
  ExtendedReal s = 1.0L;
  for (const ExtendedReal c : kLanczosCoefficients) {
    y = y + 1.0L;
    s = s + Divide(c, y);
  }
  return t + Ln(kSqrtTwoPi * s);
}
