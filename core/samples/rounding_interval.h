#pragma once
// What the rounding of published statistics does to the recovered r. A typed "6.5" stands for
// any t in [6.45, 6.55) and "100" for any mean in [99.5, 100.5); n is exact. Over that box of
// values, r = (sX² + sY² - n (mX - mY)² / t²) / (2 sX sY) takes every value in an interval.
//
// Method, exact rather than searched: write K = n (mX - mY)² / t². r falls as K grows, and K is
// monotone in |mX - mY| and |t|, so the extremes take K at its own extremes over the box. For a
// fixed K, r(sX, sY) has no stationary point inside the SD box unless K = 0 (where r >= 1), and
// along an edge sX = u it is convex in sY with its minimum at sY = sqrt(u² - K), where r = sY / u.
// The least r is therefore at a corner or at such an edge point, and the greatest at a corner.
// Checked against a brute-force grid over the whole box in
// tests/core/samples/rounding_interval_test.cpp.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/input_checks.h"
#include "distrib/extended_real.h"
#include "samples/control_sample.h"

// The values a typed number may have stood for: half a unit of its last written decimal either
// side ("6.5" gives 6.45 to 6.55, "100" gives 99.5 to 100.5).
struct RoundingBounds {
  ExtendedReal lower = 0;
  ExtendedReal upper = 0;
};
RoundingBounds BoundsOfTyped(std::string_view text);

// An interval wider than this is flagged: r's second decimal is then in doubt.
inline constexpr ExtendedReal kWideRoundingInterval = 0.1L;

struct RoundingInterval {
  ExtendedReal r = 0;  // from the statistics as typed
  ExtendedReal lower = 0;
  ExtendedReal upper = 0;
  // The interval reaches below 0 or up to 1: the figures may not belong together.
  bool MayBeInconsistent() const { return lower < 0 || upper >= 1; }
  bool Wide() const { return upper - lower > kWideRoundingInterval; }
};

// stats must pass StatisticsFault. lower is minus infinity when the rounding of t reaches 0.
RoundingInterval RecoveredRInterval(const std::array<std::string, kSampleStatCount>& stats);

// The 32 corners of the rounding box (each of the five rounded statistics at either bound; n as
// typed), fields 7 and 8 left 0 for the caller.
std::vector<CaseInputs> RoundingCorners(const std::array<std::string, kSampleStatCount>& stats);
