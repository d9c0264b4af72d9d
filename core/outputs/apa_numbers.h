#pragma once
// Numbers as the publication style of psychology writes them in running text: a real minus sign,
// no negative zero, p without its leading zero, and bounds in place of values too small to show.

#include <string>
#include <string_view>

#include "distrib/extended_real.h"

// U+2212 in UTF-8; a hyphen is not a minus sign.
inline constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// Fixed-point with a real minus sign; a value that rounds to zero carries no sign.
std::string StatisticText(ExtendedReal value, int decimals);

// The relation and value of a p: "= .026", or "< .001" below .001.
std::string PValueClause(ExtendedReal p);

// A percentage with two decimals and its sign: "2.59%", "< 0.01%" below 0.01, "> 99.99%" above
// 99.99, so a rare discrepancy never reads as none at all.
std::string PercentText(ExtendedReal percent);

// PercentText for a percentage that is the subject of a sentence: "below 0.01%" in place of
// "< 0.01%".
std::string PercentEstimateText(ExtendedReal percent);
