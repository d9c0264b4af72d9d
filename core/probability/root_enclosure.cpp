#include "probability/root_enclosure.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr ExtendedReal kEpsilon = std::numeric_limits<ExtendedReal>::epsilon();
constexpr ExtendedReal kUnbounded = std::numeric_limits<ExtendedReal>::infinity();
// Steps towards the root go this much beyond the secant's estimate, so that the second or third
// value usually lands past the root and brackets it.
constexpr ExtendedReal kOvershoot = 1.25L;
// A step along the secant may grow at most this many times the previous one: far from the root
// the secant of a flattening distribution function can point much too far.
constexpr ExtendedReal kMaxGrowth = 8.0L;
// It grows at least this many times: where g flattens the way an exponential does, the secant's
// steps keep the same length and would crawl towards the root, while doubling gets there in as
// many steps as the distance has binary digits.
constexpr ExtendedReal kMinGrowth = 2.0L;
// Growth by kMaxGrowth from the smallest step covers any non-centrality the distribution
// accepts in far fewer steps than these; Brent's method needs some 2 log2(1/width) at worst.
constexpr int kMaxBracketSteps = 60;
constexpr int kStepsPerHalving = 2;
constexpr int kMaxBrentSteps = 120;
// Certifying probes start twice as far from the root as the margin needs and double. A slope
// taken between values within the margin can be steeper than g by many orders of magnitude;
// 24 doublings cover a factor of 1.6e7.
constexpr ExtendedReal kCertifyingFactor = 2.0L;
constexpr int kMaxCertifyingProbes = 24;

bool Positive(ExtendedReal value) { return value > 0.0L; }

class Narrowing {
 public:
  Narrowing(const std::function<ExtendedReal(ExtendedReal)>& g, ExtendedReal width,
            ExtendedReal startSlope, RootEnclosure& enclosure)
      : G(g), Width(width), StartSlope(startSlope), Enclosure(enclosure) {}

  ExtendedReal Evaluate(ExtendedReal x) {
    const ExtendedReal value = G(x);
    Enclosure.Note(x, value);
    return value;
  }

  bool Done() const { return Enclosure.Width() <= Width; }

  // Brent's method on [a, b], g(a) and g(b) of opposite signs (R. P. Brent, Algorithms for
  // Minimization without Derivatives, 1973, chapter 4), with one safeguard more: a bisection
  // whenever kStepsPerHalving steps in a row have not halved the bracket. Near a flat root the
  // interpolations creep in from one side, and without it took three times the bisections.
  void Brent(ExtendedReal a, ExtendedReal fa, ExtendedReal b, ExtendedReal fb) {
    ExtendedReal c = b;
    ExtendedReal fc = fb;
    ExtendedReal d = 0.0L;
    ExtendedReal e = 0.0L;
    ExtendedReal checkedWidth = std::fabs(b - a);
    int stepsSinceHalving = 0;
    for (int step = 0; step < kMaxBrentSteps && !Done(); ++step) {
      if (Positive(fb) == Positive(fc)) {
        c = a;
        fc = fa;
        d = e = b - a;
      }
      if (std::fabs(fc) < std::fabs(fb)) {
        a = b;
        b = c;
        c = a;
        fa = fb;
        fb = fc;
        fc = fa;
      }
      const ExtendedReal tolerance = 2.0L * kEpsilon * std::fabs(b) + Width / 4.0L;
      const ExtendedReal half = (c - b) / 2.0L;
      if (std::fabs(half) <= tolerance || fb == 0.0L) {
        Certify(b, (fc - fb) / (c - b));
        return;
      }
      if (std::fabs(c - b) <= checkedWidth / 2.0L) {
        checkedWidth = std::fabs(c - b);
        stepsSinceHalving = 0;
      }
      const bool interpolate = ++stepsSinceHalving <= kStepsPerHalving;
      if (interpolate && std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
        InterpolatedStep(a, fa, b, fb, c, fc, half, tolerance, d, e);
      } else {
        d = e = half;
      }
      a = b;
      fa = fb;
      b += std::fabs(d) > tolerance ? d : std::copysign(tolerance, half);
      fb = Evaluate(b);
      // Inside the margin g's sign says little more; the root is as close as probes can tell.
      if (std::fabs(fb) <= Enclosure.margin) {
        Certify(b, (fb - fa) / (b - a));
        return;
      }
    }
  }

 private:
  // Brent's bracket has closed on the root at x, but values within the margin of 0 certify
  // nothing: probe either side where the slope says g clears the margin, further out each time
  // it does not. Between values within the margin the secant's slope is noise, and may even
  // rise (a start right on the root does that); the caller's estimate stands in for it then.
  void Certify(ExtendedReal x, ExtendedReal slope) {
    if (!(slope < 0.0L)) slope = StartSlope;
    if (!(slope < 0.0L)) return;
    // At least a rounding of x away, or a probe would land on x itself.
    ExtendedReal offset =
        std::fmax(kCertifyingFactor * Enclosure.margin / -slope, 2.0L * kEpsilon * std::fabs(x));
    for (int probe = 0; probe < kMaxCertifyingProbes && !Done(); ++probe) {
      if (2.0L * offset >= Enclosure.Width()) return;
      const ExtendedReal below = std::fmin(x - offset, std::nextafter(x, -kUnbounded));
      const ExtendedReal beyond = std::fmax(x + offset, std::nextafter(x, kUnbounded));
      if (Enclosure.above < below) Evaluate(below);
      if (Enclosure.below > beyond) Evaluate(beyond);
      offset *= kCertifyingFactor;
    }
  }

  // Inverse quadratic interpolation through a, b and c (the secant when a = c), taken only while
  // it stays well inside the bracket and shrinks fast enough; otherwise bisection.
  static void InterpolatedStep(ExtendedReal a, ExtendedReal fa, ExtendedReal b, ExtendedReal fb,
                               ExtendedReal c, ExtendedReal fc, ExtendedReal half,
                               ExtendedReal tolerance, ExtendedReal& d, ExtendedReal& e) {
    const ExtendedReal s = fb / fa;
    ExtendedReal p;
    ExtendedReal q;
    if (a == c) {
      p = 2.0L * half * s;
      q = 1.0L - s;
    } else {
      const ExtendedReal qa = fa / fc;
      const ExtendedReal r = fb / fc;
      p = s * (2.0L * half * qa * (qa - r) - (b - a) * (r - 1.0L));
      q = (qa - 1.0L) * (r - 1.0L) * (s - 1.0L);
    }
    if (p > 0.0L) q = -q;
    p = std::fabs(p);
    if (2.0L * p < std::min(3.0L * half * q - std::fabs(tolerance * q), std::fabs(e * q))) {
      e = d;
      d = p / q;
    } else {
      d = e = half;
    }
  }

  const std::function<ExtendedReal(ExtendedReal)>& G;
  ExtendedReal Width;
  ExtendedReal StartSlope;
  RootEnclosure& Enclosure;
};

}  // namespace

void RootEnclosure::Note(ExtendedReal x, ExtendedReal value) {
  if (value > margin && x > above) {
    above = x;
    aboveValue = value;
  }
  if (value < -margin && x < below) {
    below = x;
    belowValue = value;
  }
  if (std::fabs(value) < std::fabs(nearestValue)) {
    nearest = x;
    nearestValue = value;
  }
}

ExtendedReal RootEnclosure::Closest() const {
  const ExtendedReal middle = (above + below) / 2.0L;
  const ExtendedReal slope = (belowValue - aboveValue) / (below - above);
  const ExtendedReal estimate = nearest - nearestValue / slope;
  return estimate >= above && estimate <= below ? estimate : middle;
}

void NarrowEnclosure(const std::function<ExtendedReal(ExtendedReal)>& g, ExtendedReal start,
                     ExtendedReal slope, ExtendedReal width, RootEnclosure& enclosure) {
  Narrowing narrowing(g, width, slope, enclosure);
  ExtendedReal x0 = start;
  ExtendedReal g0 = narrowing.Evaluate(x0);
  ExtendedReal step = -kOvershoot * g0 / slope;
  if (!(std::fabs(step) >= width)) step = Positive(g0) ? width : -width;
  ExtendedReal x1 = x0 + step;
  ExtendedReal g1 = narrowing.Evaluate(x1);
  for (int i = 0; Positive(g0) == Positive(g1); ++i) {
    if (i == kMaxBracketSteps || narrowing.Done()) return;
    const ExtendedReal secant = (g1 - g0) / (x1 - x0);
    const ExtendedReal previous = x1 - x0;
    step = -kOvershoot * g1 / (secant < 0.0L ? secant : slope);
    step = std::clamp(step, -kMaxGrowth * std::fabs(previous), kMaxGrowth * std::fabs(previous));
    if (std::fabs(step) < kMinGrowth * std::fabs(previous)) {
      step = std::copysign(kMinGrowth * std::fabs(previous), step);
    }
    if (!(std::fabs(step) >= width)) step = Positive(g1) ? width : -width;
    x0 = x1;
    g0 = g1;
    x1 += step;
    g1 = narrowing.Evaluate(x1);
  }
  narrowing.Brent(x0, g0, x1, g1);
}
