#pragma once
// A wide value with a bound on its distance from the exact value of the expression it was computed
// from, for exact mode's steps from the typed inputs to the statistics. Each operation adds what
// its operands' errors can move its exact result by (taking a divisor and a square root's
// argument at the end of their range nearest 0) and its own rounding; the bounds themselves are
// rounded upwards by a margin (kErrorMargin). Anything not finite, or a divisor whose range takes
// in 0, gives an infinite error: no digit of it is then taken as certain.

#include "distrib/extended_real.h"
#include "distrib/wide_real.h"
#include "probability/exact_probabilities.h"

struct TrackedReal {
  WideReal value = 0;
  WideReal error = 0;  // |value - exact| is at most this

  TrackedReal() = default;
  // A value taken as exact: a constant, a sample size.
  TrackedReal(WideReal exact) : value(exact) {}  // NOLINT(google-explicit-constructor)
  TrackedReal(WideReal v, WideReal e) : value(v), error(e) {}
};

TrackedReal operator+(const TrackedReal& a, const TrackedReal& b);
TrackedReal operator-(const TrackedReal& a, const TrackedReal& b);
TrackedReal operator-(const TrackedReal& a);
TrackedReal operator*(const TrackedReal& a, const TrackedReal& b);
TrackedReal operator/(const TrackedReal& a, const TrackedReal& b);
TrackedReal sqrt(const TrackedReal& a);
TrackedReal fabs(const TrackedReal& a);

// The value rounded to the extended real the probability routines take, the rounding added to the
// error.
BoundedValue Narrowed(const TrackedReal& x);
// The same for a result that keeps value and error apart: stores the value and returns the error.
ExtendedReal Take(const TrackedReal& x, ExtendedReal& value);
