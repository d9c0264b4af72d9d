#pragma once
// The probability levels of the 95% limits: the percentage limits use 0.975, 0.025, 0.95 and 0.05
// as written (each the extended value nearest the decimal); the effect-size limits derive theirs
// at run time from the confidence level 95, in extended arithmetic, so that their last bits are
// those every saved report shows.

#include "analysis/case_analysis.h"
#include "distrib/extended_real.h"

inline constexpr ExtendedReal kConfidenceLevel = 95;

struct LimitLevels {
  ExtendedReal lower;  // the larger level, which gives the lower limit
  ExtendedReal upper;
};

inline LimitLevels PercentageLevels(LimitsChoice limits) {
  if (limits == LimitsChoice::TwoSided) return {0.975L, 0.025L};
  return {0.95L, 0.05L};
}

inline LimitLevels EffectSizeLevels(LimitsChoice limits) {
  const ExtendedReal level = kConfidenceLevel / 100;
  if (limits == LimitsChoice::TwoSided) return {(1 - level) / 2 + level, (1 - level) / 2};
  return {level, 1 - level};
}
