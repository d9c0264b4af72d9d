#pragma once

#include <memory>

#include "distrib/extended_real.h"
#include "probability/incomplete_beta_table.h"
#include "probability/weighted_sum_memo.h"

// What Cdf's value may be off by, absolute: the margin that certifies the ends of a root
// enclosure in exact mode. The error grows with the table's length, its recurrences gathering a
// rounding or two at each index from their start. Against the defining mixture integrated at 30
// digits (tests/core/probability/error_bounds_test.cpp) the worst is 1.0e-15, with nu 1e8 and t
// -1.07e4 (a Poisson mean of 5.7e7, where the table starts 4 standard deviations off the beta mean
// and runs some 1.3e5 indices); all others are below 3e-17. Tables at the largest Poisson mean
// accepted, 2^31, are some six times as long: a hundred times the worst leaves room for that.
inline constexpr ExtendedReal kNoncentralCdfError = 1.0e-13L;

// P(T <= t | nu, delta) of the non-central t for one t and nu, as a function of delta: what a
// search for the non-centrality evaluates again and again. In the Poisson mixture
//   F = Phi(-|delta|) + sum_j [ s p_j I_y(j + 1/2, nu/2) / 2 + |delta| c_j I_y(j + 1, nu/2) / 2 ],
// y = t^2 / (t^2 + nu), s = +-1, p_j and c_j Poisson-like weights in lambda = delta^2 / 2, only the
// weights depend on delta. So the incomplete beta values are kept in a table over the indices
// the weights reach (incomplete_beta_table.h), and an evaluation at a new delta is a weighted sum
// over the table. Sums run until the remaining weight is below 1e-21, so the result is good to a
// few units of the extended epsilon absolute.
//
// The table depends on t^2 alone, so the functions at t and -t can share it: an object made from
// another shares its table, and the objects sharing one are for one thread. Objects that share
// nothing may run on different threads.
class NoncentralCdfInDelta {
 public:
  // nu > 0 and t finite; the caller keeps within what the table can hold (|t| and nu such that
  // t^2 + nu is finite).
  NoncentralCdfInDelta(ExtendedReal nu, ExtendedReal t);
  // The function at t = +-(sharing's t), on sharing's table; raises EArgumentError for any other t.
  NoncentralCdfInDelta(const NoncentralCdfInDelta& sharing, ExtendedReal t);

  NoncentralCdfInDelta(const NoncentralCdfInDelta&) = delete;
  NoncentralCdfInDelta& operator=(const NoncentralCdfInDelta&) = delete;
  NoncentralCdfInDelta(NoncentralCdfInDelta&&) = default;
  NoncentralCdfInDelta& operator=(NoncentralCdfInDelta&&) = default;

  // F(t; nu, delta); raises EMathError where the incomplete beta table cannot be built.
  ExtendedReal Cdf(ExtendedReal delta);

 private:
  ExtendedReal CentralCdf() const;
  ExtendedReal WeightedSum(ExtendedReal lambda, ExtendedReal sign, ExtendedReal d);

  // What the functions at t and -t share: the table and the sums taken over it.
  struct Shared {
    IncompleteBetaTable table;
    WeightedSumMemo sums;
  };

  ExtendedReal T;
  std::shared_ptr<Shared> Common;
};
