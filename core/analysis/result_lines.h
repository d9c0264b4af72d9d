#pragma once
// The results' lines that the reports of every analysis share, in the layout of the worksheet's
// report: the effect size with its limits, the significance test, and the percentage of the
// control population beyond the case with its limits. Each ends with an empty line.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/case_analysis.h"
#include "distrib/extended_real.h"

// " Effect size (<name>) for <what> (plus 95% CI): " and the effect size with the limits the
// choice reports (the other limit is not read).
void AddEffectSizeLines(std::vector<std::string>& lines, std::string_view name,
                        std::string_view what, ExtendedReal value, ExtendedReal lower,
                        ExtendedReal upper, LimitsChoice limits);

// The heading's lines, t with its df, and the one- and two-tailed probabilities; oneTailedNote
// follows the one-tailed probability (its tail, say), when not empty.
void AddSignificanceLines(std::vector<std::string>& lines,
                          std::span<const std::string_view> heading, std::int32_t df,
                          ExtendedReal t, ExtendedReal pOneTailed, ExtendedReal pTwoTailed,
                          std::string_view oneTailedNote = "");

// " Estimated percentage of <what> = ...%" and its limits as the choice reports them.
void AddPercentageLines(std::vector<std::string>& lines, std::string_view what, ExtendedReal pct,
                        ExtendedReal lower, ExtendedReal upper, LimitsChoice limits);
