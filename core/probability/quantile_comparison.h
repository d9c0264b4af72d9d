#pragma once

#include <optional>

#include "distrib/extended_real.h"
#include "distrib/noncentral_t_distribution.h"
#include "probability/noncentral_cdf_in_delta.h"
#include "probability/root_enclosure.h"
#include "probability/run_context.h"

// Answers the non-centrality search's one question, how an observed t lies against the
// q-quantile Q(delta) of the non-central t, with the answer the quantile itself gives, at a
// fraction of its cost.
//
// The quantile grows with delta and the distribution function F(t; delta) falls, so t > Q(delta)
// exactly when F(t; delta) > q. The answer is taken, in this order, from
// - an enclosure [a, b] of the root of F(t; delta) = q, found once by a root finder from a normal
//   approximation: below a, t lies above the quantile; above b, below it;
// - F(t; delta) itself, to long double accuracy, when it is further from q than the
//   distribution library's own distribution function can be from it (kClearOfLibrary);
// - the library's distribution function, which is what its quantile search inverts, when it
//   is further from q than that search's stopping rule leaves in doubt (kClearOfQuantile);
// - and otherwise the library's quantile, as the search always did; its own search, stopped as
//   soon as its bracket leaves t outside, which tells the side without the steps that follow.
// The first two rest on measured bounds that leave a wide margin; where they do not apply (df
// below 2, a q within 1e-6 of 0 or 1, |t| or |delta| beyond what the library accepts, beyond 1e7
// degrees of freedom a delta whose variance the library cannot take, delta nearly 0) every answer
// comes from the library, so every exception and message the quantile raises is raised at the
// same step.
class QuantileComparison {
 public:
  // How far the library's distribution function can lie from the exact one. Against the defining
  // mixture at 30 digits (tests/core/probability/error_bounds_test.cpp) the worst is 1.0e-10, at nu
  // 1e8, t -1.07e4 (the ln Gamma of its Poisson weights is good to about 1e-10); ten times that
  // leaves room for what the measurement missed.
  static constexpr ExtendedReal kClearOfLibrary = 1.0e-9L;
  // How far from q the library's distribution function at t can be while t still lies on the other
  // side of its quantile. The quantile search stops once its last Newton step moved under the
  // tolerance 5e-12 in t, so F(Q) is within 5e-12 times the density (at most 0.4) of q; between t
  // and Q the library's F can fall back only by a jump of its stopping rules, when a continued
  // fraction takes one more pass (under 5e-12 of an incomplete beta value, each weighted by at
  // most 1/2) or the forward sum one more term (2.5e-12): 9.5e-12 in all. Twice that; the largest
  // measured, by the same test, are 2.1e-12 for the jumps and 2.7e-13 for F(Q) - q.
  static constexpr ExtendedReal kClearOfQuantile = 2.0e-11L;
  // Beyond this many degrees of freedom the library's variance is a difference of two terms of
  // the order of delta^2 each good to about 1e-10 relative. On a grid of the degrees of freedom
  // and non-centralities accepted it stays at 1 or more, but where it rounded below zero the
  // quantile would raise before evaluating anything: each decision is then left to it.
  static constexpr ExtendedReal kVarianceInDoubtFrom = 1.0e7L;

  // Every evaluation first asks context whether the run is to stop (ERunCancelled).
  QuantileComparison(ExtendedReal df, ExtendedReal t, ExtendedReal q, const RunContext& context);
  // The same on the table of cdf, the distribution function of df degrees of freedom at t or -t
  // (one a caller has already evaluated near the root, say); only on cdf's thread.
  QuantileComparison(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                     const NoncentralCdfInDelta& cdf, const RunContext& context);

  // t > Q(delta), and t < Q(delta).
  bool TAbove(ExtendedReal delta);
  bool TBelow(ExtendedReal delta);

  // Encloses the root from a close estimate of it (exact mode's root, say) instead of finding it
  // from the normal approximation: the first points either side, stepping out from the estimate,
  // where the distribution function clears the library's error. A few evaluations where the
  // search takes a dozen, for a wider enclosure: for a caller that needs only the decisions away
  // from the root. Does nothing once the root is enclosed.
  void EncloseAround(ExtendedReal root);

 private:
  enum class Side { kAbove, kBelow, kInDoubt };
  Side Compare(ExtendedReal delta);
  Side CompareWithLibrary(ExtendedReal delta);
  bool LibraryHasSpread(ExtendedReal delta);
  ExtendedReal LibraryQuantile(ExtendedReal delta);
  tNon_central_t_distribution& Library(ExtendedReal delta);
  void Enclose();
  ExtendedReal ExactMinusLevel(ExtendedReal delta);

  ExtendedReal Df;
  ExtendedReal T;
  ExtendedReal Q;
  const RunContext& Context;
  bool Fast;
  NoncentralCdfInDelta Cdf;
  RootEnclosure Enclosure;
  bool Enclosed = false;
  std::optional<tNon_central_t_distribution> LibraryDistribution;
};
