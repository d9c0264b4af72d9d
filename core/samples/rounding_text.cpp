/*
 * Builds the rounding sentence for a sample: statistics must first pass StatisticsFault, then
 * RecoveredRInterval supplies r and its bounds, each printed to four decimals; a sample that holds
 * r skips all of this.
 */
#include "samples/rounding_text.h"

#include <cmath>

#include "analysis/number_format.h"
#include "samples/rounding_interval.h"
#include "samples/sample_rules.h"

std::string DescribeRounding(const std::array<std::string, kSampleStatCount>& stats) {
  if (StatisticsFault(stats)) return "no r: these statistics would not pass Compute.";
  const RoundingInterval interval = RecoveredRInterval(stats);
  std::string text = FormatLine("r = %1.4f; rounding allows ", {interval.r});
  // An infinite lower bound is named in words rather than formatted as a number.
  text += std::isinf(interval.lower) ? std::string("any lower value")
                                     : FormatLine("%1.4f", {interval.lower});
  text += FormatLine(" to %1.4f.", {interval.upper});
  // MayBeInconsistent is tested first, so an interval that is both wide and reaches 0 or 1 gets
  // only the first note.
  if (interval.MayBeInconsistent())
    text += " Check: it reaches below 0 or up to 1, so the figures may not belong together.";
  else if (interval.Wide())
    text += " Check: the interval is wider than 0.1.";
  return text;
}

std::string DescribeRounding(const ControlSample& sample) {
  if (!sample.HoldsR()) return DescribeRounding(sample.stats);
  return "r = " + sample.r + ", given in place of the paired t.";
}
