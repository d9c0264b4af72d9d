#pragma once

#include <cstdint>

// P(T <= t) for Student's t with df degrees of freedom, by the classical finite series in
// θ = arctan(t / √df): sin θ times a cosine series for even df, and θ plus that for odd df.
// The work grows with df / 2. Everything is in doubles. Even df agree with the exact distribution
// to rounding; odd df carry the nine-decimal 2/π and are off by up to about 5e-10 absolute
// (tests/core/probability/student_t_prob_test.cpp measures both against an independent library).
// The result is kept within [0, 1]. Raises EArgumentError for df below 1 or a NaN t.
double StudentTProb(std::int32_t df, double t);
