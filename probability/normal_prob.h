#pragma once

#include <cstdint>

// Standard normal probabilities by Simpson's rule built from successive trapezoid stages, each
// stage halving the step and reusing the previous estimate. All values are doubles.
//
// The trapezoid stages keep their state in the two variables below between calls, so an
// integration is not reentrant: two runs may not interleave. Each run starts with stage 1, which
// resets both.

// New interior points that the next stage (2 or later) evaluates: 1 after stage 1, doubled by
// every later stage, so after a run of k stages it holds 2^(k-1).
extern std::int32_t TrapezoidPoints;
// Trapezoid estimate of the integral after the latest stage.
extern double TrapezoidEstimate;

// exp(-x²/2) / √(2π), with 1/√(2π) to eight decimals; 0 once the exponent underflows.
double NormalDensity(double x);

// One stage of the extended trapezoid rule for NormalDensity over [lower, upper]: stage 1 starts
// afresh from the two ends, any other stage adds the midpoints of the previous stage's intervals.
// A later stage must follow stage 1 and every stage before it with the same limits. With
// upper < lower the result is minus the integral over [upper, lower].
double TrapezoidRefine(int stage, double lower, double upper);

// Integral of NormalDensity over [lower, upper]. Stops after the first stage whose Simpson value
// moves by less than 1e-6 of the previous one (the third stage at the earliest); Simpson's error
// falls sixteenfold a stage, so the result is usually far better than that test, but only the
// test is promised. After twenty stages without meeting it, it raises the "Too many steps" warning
// (see warning_hook.h) and returns the last estimate. Raises EArgumentError for a limit that is
// NaN or infinite.
double SimpsonIntegrate(double lower, double upper);

// Φ(x) as 0.5 plus the integral from 0 to x, kept within [0, 1]; for |x| >= 40, where Φ is 0 or 1
// in double precision, that value without integrating. Φ(0) runs all twenty stages and warns,
// because a zero integral never meets a relative test; the result is still 0.5.
double NormalProb(double x);
