/*
 * Bounds the r recovered from five rounded statistics and an exact n. BoundsOfTyped turns each
 * typed figure into the range it may have been rounded from. RecoveredRInterval combines these
 * ranges into the extremes of K = n (mX - mY)² / t² and evaluates r at the points that Candidates
 * gives. RoundingCorners lists the same box's 32 corners as full analysis inputs.
 */
#include "samples/rounding_interval.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "distrib/extended_math.h"

namespace {

constexpr ExtendedReal kHalfUnit = 0.5L;
constexpr int kRoundedStatCount = 5;  // every statistic but n

struct Range {
  ExtendedReal lower = 0;
  ExtendedReal upper = 0;
};

// The least and greatest |x| over [lower, upper].
Range AbsoluteRange(Range range) {
  const ExtendedReal a = std::fabs(range.lower);
  const ExtendedReal b = std::fabs(range.upper);
  const bool straddlesZero = range.lower <= 0 && range.upper >= 0;
  // For example, [-0.3, 0.2] gives [0, 0.3] because 0 lies inside it, while [0.1, 0.4] stays [0.1,
  // 0.4].
  return {straddlesZero ? 0 : std::min(a, b), std::max(a, b)};
}

Range Bounds(const std::string& text) {
  const RoundingBounds bounds = BoundsOfTyped(text);
  return {bounds.lower, bounds.upper};
}

ExtendedReal CorrelationAt(ExtendedReal sdX, ExtendedReal sdY, ExtendedReal k) {
  return (sdX * sdX + sdY * sdY - k) / (2 * sdX * sdY);
}

// Corners, then the edge minima sY = sqrt(sX² - K) (and the same with X and Y swapped) that lie
// on the box.
std::vector<ExtendedReal> Candidates(Range sdX, Range sdY, ExtendedReal k) {
  std::vector<ExtendedReal> values;
  for (const ExtendedReal u : {sdX.lower, sdX.upper}) {
    for (const ExtendedReal v : {sdY.lower, sdY.upper}) values.push_back(CorrelationAt(u, v, k));
  }
  const auto edgeMinima = [&values, k](Range fixed, Range free) {
    for (const ExtendedReal u : {fixed.lower, fixed.upper}) {
      // When u² <= K there is no real sY on this edge. A minimum that falls on a bound of the free
      // range is already one of the corners.
      if (u * u <= k) continue;
      const ExtendedReal v = std::sqrt(u * u - k);
      if (v > free.lower && v < free.upper) values.push_back(v / u);
    }
  };
  edgeMinima(sdX, sdY);
  edgeMinima(sdY, sdX);
  return values;
}

}  // namespace

RoundingBounds BoundsOfTyped(std::string_view text) {
  const double value = ParseNumber(text).value;
  // Only digits after the point count. "6.50" gives two decimals, a half unit of 0.005 and the
  // range [6.495, 6.505]; "100" gives no decimals and [99.5, 100.5].
  const auto point = text.find('.');
  int decimals = 0;
  if (point != std::string_view::npos) {
    for (std::size_t i = point + 1; i < text.size(); ++i)
      decimals += text[i] >= '0' && text[i] <= '9';
  }
  const ExtendedReal half = kHalfUnit * ExtendedPowerOfTen(-decimals);
  return {value - half, value + half};
}

RoundingInterval RecoveredRInterval(const std::array<std::string, kSampleStatCount>& stats) {
  const Range meanX = Bounds(stats[0]);
  const Range sdX = Bounds(stats[1]);
  const Range meanY = Bounds(stats[2]);
  const Range sdY = Bounds(stats[3]);
  const ExtendedReal n = ParseNumber(stats[5]).value;
  // mX - mY runs from mX's lower bound minus mY's upper bound to the reverse; with "100" and "98"
  // that is [1, 3].
  const Range difference = AbsoluteRange({meanX.lower - meanY.upper, meanX.upper - meanY.lower});
  const Range t = AbsoluteRange(Bounds(stats[4]));

  RoundingInterval interval;
  const ExtendedReal typedT = ParseNumber(stats[4]).value;
  const ExtendedReal typedDifference = ParseNumber(stats[0]).value - ParseNumber(stats[2]).value;
  interval.r = CorrelationAt(ParseNumber(stats[1]).value, ParseNumber(stats[3]).value,
                             n * typedDifference * typedDifference / (typedT * typedT));

  // r falls as K grows, so the greatest r uses the least K: the smallest |mX - mY| over the
  // largest |t|. With n = 20, a least difference of 1 and t typed "6.5", K = 20 / 6.55² ≈ 0.466.
  const ExtendedReal leastK = n * difference.lower * difference.lower / (t.upper * t.upper);
  const auto highest = Candidates(sdX, sdY, leastK);
  interval.upper = *std::max_element(highest.begin(), highest.end());
  // When the |t| range reaches 0, the greatest K is unbounded and r has no lower limit.
  if (t.lower == 0) {
    interval.lower = -std::numeric_limits<ExtendedReal>::infinity();
    return interval;
  }
  const ExtendedReal greatestK = n * difference.upper * difference.upper / (t.lower * t.lower);
  const auto lowest = Candidates(sdX, sdY, greatestK);
  interval.lower = *std::min_element(lowest.begin(), lowest.end());
  return interval;
}

std::vector<CaseInputs> RoundingCorners(const std::array<std::string, kSampleStatCount>& stats) {
  std::vector<CaseInputs> corners;
  for (int mask = 0; mask < (1 << kRoundedStatCount); ++mask) {
    std::array<ExtendedReal, kRoundedStatCount> values{};
    for (int k = 0; k < kRoundedStatCount; ++k) {
      const RoundingBounds bounds = BoundsOfTyped(stats[k]);
      // Bit k of mask picks the upper bound of statistic k. Mask 5 (binary 00101) raises mean X
      // and mean Y and keeps SD X, SD Y and t at their lower bounds.
      values[k] = (mask >> k) & 1 ? bounds.upper : bounds.lower;
    }
    CaseInputs corner;
    corner.meanX = values[0];
    corner.sdX = values[1];
    corner.meanY = values[2];
    corner.sdY = values[3];
    corner.t = values[4];
    corner.n = static_cast<std::int32_t>(ParseNumber(stats[5]).value);
    corners.push_back(corner);
  }
  return corners;
}
