#pragma once

#include <cstdint>

#include "probability/run_context.h"

// Standard normal probabilities by Simpson's rule built from successive trapezoid stages, each
// stage halving the step and reusing the previous estimate. All values are doubles.
//
// The trapezoid stages carry their state from one stage to the next in a TrapezoidState that the
// caller owns, so integrations on different threads, each with its own state, never meet. Each
// run starts with stage 1, which resets it.
struct TrapezoidState {
  // New interior points that the next stage (2 or later) evaluates: 1 after stage 1, doubled by
  // every later stage, so after a run of k stages it holds 2^(k-1).
  std::int32_t points = 0;
  // Trapezoid estimate of the integral after the latest stage.
  double estimate = 0.0;
};

// exp(-x²/2) / √(2π), with 1/√(2π) to eight decimals; 0 once the exponent underflows.
double NormalDensity(double x);

// One stage of the extended trapezoid rule for NormalDensity over [lower, upper]: stage 1 starts
// afresh from the two ends, any other stage adds the midpoints of the previous stage's intervals.
// A later stage must follow stage 1 and every stage before it with the same limits and state. With
// upper < lower the result is minus the integral over [upper, lower].
double TrapezoidRefine(TrapezoidState& state, int stage, double lower, double upper);

// Integral of NormalDensity over [lower, upper]. Stops after the first stage whose Simpson value
// moves by less than 1e-6 of the previous one (the third stage at the earliest); Simpson's error
// falls sixteenfold a stage, so the result is usually far better than that test, but only the
// test is promised. After twenty stages without meeting it, it passes the "Too many steps" warning
// to the context and returns the last estimate. Raises EArgumentError for a limit that is NaN or
// infinite, and ERunCancelled between stages once the context's cancellation is requested. state
// is left as the last stage set it.
double SimpsonIntegrate(TrapezoidState& state, double lower, double upper,
                        const RunContext& context = {});

// Φ(x) as 0.5 plus the integral from 0 to x, with a state of its own, kept within [0, 1]; for
// finite |x| >= 40, where Φ is 0 or 1 in double precision, that value without integrating. Φ(0)
// runs all twenty stages and warns, because a zero integral never meets a relative test; the result
// is still 0.5.
double NormalProb(double x, const RunContext& context = {});
