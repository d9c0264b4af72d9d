#include "probability/normal_prob.h"
#include "distrib/extended_real.h"

#include <algorithm>
#include <cmath>

#include "distrib/argument_error.h"

namespace {

// 1/√(2π) to eight decimals. The digits are deliberate: they are the ones the program has always
// used, and they set its printed percentages.
constexpr double kInverseSqrtTwoPi = 0.39894228;

// The digits of these three are deliberate too: they fix where the integration stops.
constexpr int kStageLimit = 20;
// Compared in extended precision: the stages at which the integration stops, and so its digits,
// depend on it.
constexpr ExtendedReal kRelativeTolerance = 1.0e-6L;
// Stands in for the Simpson and trapezoid values before the first stage; far enough from any real
// value that the first two stages can never pass the stopping test.
constexpr double kNoPreviousValue = -1.0e30;
// From here out Φ is 0 or 1 in double precision (Φ(-40) is about 4e-350, below the smallest
// double), while the integral from 0 would spread its stages over a range whose density is all
// but zero, and settle on nonsense far enough out.
constexpr double kSaturation = 40.0;

bool StillMoving(double current, double previous) {
  const ExtendedReal change = std::fabs(static_cast<ExtendedReal>(current) - previous);
  // Equality keeps going, so an integral of exactly 0 never stops early.
  return change >= kRelativeTolerance * std::fabs(static_cast<ExtendedReal>(previous));
}

}  // namespace

double NormalDensity(double x) { return std::exp((-0.5 * x) * x) * kInverseSqrtTwoPi; }

double TrapezoidRefine(TrapezoidState& state, int stage, double lower, double upper) {
  if (stage == 1) {
    state.estimate = (NormalDensity(upper) + NormalDensity(lower)) * ((upper - lower) * 0.5);
    state.points = 1;
    return state.estimate;
  }
  const std::int32_t points = state.points;
  const double step = (upper - lower) / points;
  double x = lower + 0.5 * step;
  double sum = 0.0;
  // The abscissa advances by repeated addition; its rounding is part of the stage's result.
  for (std::int32_t i = 0; i < points; ++i) {
    sum = sum + NormalDensity(x);
    x = x + step;
  }
  state.estimate = ((upper - lower) * (sum / points) + state.estimate) * 0.5;
  state.points = 2 * points;
  return state.estimate;
}

double SimpsonIntegrate(TrapezoidState& state, double lower, double upper,
                        const RunContext& context) {
  // A NaN would end the loop at once and an infinite limit would turn the stages into NaN; either
  // way the caller would get NaN back as if it were an answer.
  if (!std::isfinite(lower) || !std::isfinite(upper)) {
    throw EArgumentError("The normal integral needs finite limits");
  }
  double simpson = 1.0;
  double previousSimpson = kNoPreviousValue;
  double trapezoid = kNoPreviousValue;
  int stage = 1;
  while (stage <= kStageLimit && StillMoving(simpson, previousSimpson)) {
    // The last stages evaluate up to 262,144 points each: a place worth stopping at.
    context.StopIfCancelled();
    previousSimpson = simpson;
    const double previousTrapezoid = trapezoid;
    trapezoid = TrapezoidRefine(state, stage, lower, upper);
    simpson = (4.0 * trapezoid - previousTrapezoid) / 3.0;
    ++stage;
  }
  if (stage > kStageLimit) context.Warn(kTooManyStepsWarning);
  return simpson;
}

double NormalProb(double x, const RunContext& context) {
  // An infinite x goes on to the integration, which refuses it as it refuses NaN.
  if (std::isfinite(x) && std::fabs(x) >= kSaturation) return x > 0 ? 1.0 : 0.0;
  TrapezoidState state;
  // Simpson's estimate may overshoot by its tolerance; a probability may not.
  return std::clamp(SimpsonIntegrate(state, 0.0, x, context) + 0.5, 0.0, 1.0);
}
