/*
 * Supplies the defaults every distribution builds on: parameter ranges defined by index,
 * validation of up to three values on each SetParameters, a support that starts as the whole line,
 * and cumulative and interval probabilities written in terms of each other. StandardDeviation
 * derives from Variance after checking that one exists.
 */
#include "distrib/distribution.h"

#include <algorithm>
#include <cmath>

#include "distrib/argument_checks.h"
#include "distrib/checked_math.h"

namespace {

// Identifier offsets: parameter i uses 4i + offset.
constexpr int kAboveLowerOffset = 1297;
// For parameter 2 this gives 4 * 2 + 1299 = 1307, kParameter2BelowUpper.
constexpr int kBelowUpperOffset = 1299;
constexpr int kWholeNumberOffset = 1300;

}  // namespace

void tDistribution::DefineParameter(int index, ExtendedReal lower, ExtendedReal upper) {
  // at() throws for an index outside 1..3; each definition also resets WholeNumber to false.
  tParameter& parameter = Parameters.at(index - 1);
  parameter.WholeNumber = false;
  parameter.Lower = lower;
  parameter.Upper = upper;
}

bool tDistribution::SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3) {
  // All three values are stored, but only the first ParameterCount are checked.
  Parameters[0].Value = p1;
  Parameters[1].Value = p2;
  Parameters[2].Value = p3;
  for (int i = 1; i <= ParameterCount; ++i) {
    const tParameter& parameter = Parameters[i - 1];
    // Whole-number parameters are checked against Upper only, then for wholeness; an upper failure
    // raises first.
    if (parameter.WholeNumber) {
      CheckLimit(4 * i + kBelowUpperOffset, parameter.Value, parameter.Upper);
      CheckCondition(!IsWholeNumber(parameter.Value), 4 * i + kWholeNumberOffset);
    } else {
      CheckLimit(4 * i + kAboveLowerOffset, parameter.Value, parameter.Lower);
      CheckLimit(4 * i + kBelowUpperOffset, parameter.Value, parameter.Upper);
    }
  }
  // The support is reset only after every check passes; a derived class narrows it after calling
  // this, as the gamma distribution does.
  SupportLower = -kInfinity;
  SupportUpper = kInfinity;
  return true;
}

bool tDistribution::InSupport(ExtendedReal x) { return SupportLower <= x && x <= SupportUpper; }

ExtendedReal tDistribution::Density(ExtendedReal /*x*/) { return 0.0L; }

ExtendedReal tDistribution::PointProbability(ExtendedReal /*x*/) { return 0.0L; }

ExtendedReal tDistribution::CumulativeProbability(ExtendedReal x) {
  CheckFinite(x, "The argument of the distribution function");
  if (x < SupportLower) return 0.0L;
  if (x >= SupportUpper) return 1.0L;
  // With the default support, IntervalProbability sees low at -kInfinity and calls back here with
  // the same x.
  return IntervalProbability(SupportLower, x);
}

ExtendedReal tDistribution::IntervalProbability(ExtendedReal low, ExtendedReal high) {
  CheckFinite(low, "The lower end of the interval");
  CheckFinite(high, "The upper end of the interval");
  low = std::max(low, SupportLower);
  high = std::min(high, SupportUpper);
  ExtendedReal r;
  // An upper end at infinity takes the upper tail; PointProbability(low) is added back because the
  // distribution function at low already counts that point.
  if (high >= kInfinity) {
    r = (1.0L - CumulativeProbability(low)) + PointProbability(low);
  } else if (low <= -kInfinity) {
    r = CumulativeProbability(high);
  } else {
    r = (CumulativeProbability(high) - CumulativeProbability(low)) + PointProbability(low);
  }
  // Clamps rounding excursions of the difference into [0, 1].
  return std::clamp(r, 0.0L, 1.0L);
}

bool tDistribution::HasMean() { return true; }

bool tDistribution::HasVariance() { return true; }

ExtendedReal tDistribution::StandardDeviation() {
  // SquareRoot raises EMathError if Variance returns a negative value or NaN.
  CheckCondition(!HasVariance(), kNoVariance);
  return SquareRoot(Variance());
}
