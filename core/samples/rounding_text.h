#pragma once
// The rounding interval of r in one short sentence, for a window that shows it beside a sample.

#include <string>

#include "samples/control_sample.h"

// "r = 0.7620; rounding allows 0.6781 to 0.8330. Check: ..." or, for statistics that a Compute
// would refuse, a sentence saying there is no r to show.
std::string DescribeRounding(const std::array<std::string, kSampleStatCount>& stats);

// DescribeRounding of the sample's statistics, or, for a sample that holds r in place of its
// paired t, a sentence giving that r, which no rounding of t moves.
std::string DescribeRounding(const ControlSample& sample);
