#pragma once

#include <functional>
#include <limits>

#include "distrib/extended_real.h"

// An interval known to hold the root of a decreasing function g, each end certified by a value
// clear of a margin: g(above) > margin and g(below) < -margin. Every evaluation, wherever it
// was made, can only narrow it.
struct RootEnclosure {
  ExtendedReal margin = 0.0L;
  ExtendedReal above = -std::numeric_limits<ExtendedReal>::infinity();
  ExtendedReal below = std::numeric_limits<ExtendedReal>::infinity();

  // g at the ends, and the evaluation nearest the root: what Closest needs.
  ExtendedReal aboveValue = 0.0L;
  ExtendedReal belowValue = 0.0L;
  ExtendedReal nearest = std::numeric_limits<ExtendedReal>::quiet_NaN();
  ExtendedReal nearestValue = std::numeric_limits<ExtendedReal>::infinity();

  // Records g(x) = value: x becomes an end where value is clear of the margin.
  void Note(ExtendedReal x, ExtendedReal value);
  ExtendedReal Width() const { return below - above; }
  // An estimate of the root within the ends, closer than their midpoint where g is more accurate
  // than the margin: a Newton step from the evaluation nearest the root, on the slope between
  // the ends. The midpoint where that step leaves the ends.
  ExtendedReal Closest() const;
};

// Narrows enclosure round the root of the decreasing function g, starting from an estimate of
// the root and of g's slope there (negative), until it is at most width wide: steps along the
// secant until g changes sign, then Brent's method (inverse quadratic interpolation, secant and
// bisection) on the bracket found. Every value of g goes through enclosure.Note. Each stage has
// its own bound on the evaluations; where one is spent, or g raises, the enclosure is left as far
// as it got (g's exception propagates). Ends uncertified because the root lies within the
// margin of them leave the enclosure wider than width, never wrong.
void NarrowEnclosure(const std::function<ExtendedReal(ExtendedReal)>& g, ExtendedReal start,
                     ExtendedReal slope, ExtendedReal width, RootEnclosure& enclosure);
