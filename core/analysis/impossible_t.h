#pragma once
// Why a paired t does not fit the other five figures of the control sample, and which t would.
// The variance of the differences, n (mX - mY)² / t², must equal sX² + sY² - 2 r sX sY with the
// correlation r in [0, 1) (CheckControlSample), so
//   sqrt(n) |mX - mY| / sqrt(sX² + sY²)  <=  |t|  <  sqrt(n) |mX - mY| / |sX - sY|,
// the upper bound unlimited when the SDs are equal, and no t at all when the means are.

#include <optional>
#include <string>

#include "analysis/input_checks.h"

// The |t| that fit: from lowest up to, not including, below (nothing: no upper bound).
struct FittingTRange {
  ExtendedReal lowest = 0;
  std::optional<ExtendedReal> below;
};

// Nothing when no t fits: equal means imply a correlation of at least 1 whatever t is.
std::optional<FittingTRange> FittingPairedT(const CaseInputs& inputs);

// The line that follows kImpossibleTMessage in the windows: the implied correlation and where it
// falls, then the t that would fit, rounded inwards so that every value shown fits.
std::string ImpossibleTReason(const CaseInputs& inputs);

// The rejection as the windows show it: an impossible t's message gains that line after a line
// break; any other rejection is returned as it is. The command line keeps the one-line message.
FieldRejection Explained(FieldRejection rejection, const CaseInputs& inputs);
