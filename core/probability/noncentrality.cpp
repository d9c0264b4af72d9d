#include "probability/noncentrality.h"

#include <cmath>
#include <string>

#include "distrib/argument_error.h"
#include "distrib/poisson_series.h"
#include "probability/quantile_comparison.h"

namespace {

constexpr ExtendedReal kFirstLower = -1.0L;
constexpr ExtendedReal kFirstUpper = 1.0L;
constexpr ExtendedReal kBracketFactor = 2.0L;
constexpr ExtendedReal kStoppingWidth = 1.0e-6L;
// How near, relatively, the root may come to the last bracket end within range before the
// bracketing's decision there is left to the search itself. Where the root lies 1e-4 of that end
// inside it, the distribution function at the end differs from the level by 4.9e-6 or more
// (Boost.Math's non-central t at df 2, 3, 38, 1000 and 1e6, at the four levels, on both sides;
// the least is at df 2); a tenth of that distance leaves some 5e-7, against the library's error
// of at most 1e-9.
constexpr ExtendedReal kRangeEdgeMargin = 1.0e-5L;

void RequireFinite(ExtendedReal value, const char* name) {
  // A NaN never passes the bracketing comparisons and an infinity never stops them.
  if (!std::isfinite(value)) {
    throw EArgumentError(std::string("The non-centrality search needs a finite ") + name);
  }
}

void RequireFiniteArguments(ExtendedReal df, ExtendedReal t, ExtendedReal q) {
  RequireFinite(df, "number of degrees of freedom");
  RequireFinite(t, "t value");
  RequireFinite(q, "probability");
}

struct Bracket {
  ExtendedReal lo;
  ExtendedReal hi;
};

// Doubles outward from [-1, 1] until the bracket holds the root.
Bracket BracketRoot(QuantileComparison& comparison, const RunContext& context) {
  Bracket b{kFirstLower, kFirstUpper};
  if (comparison.TAbove(b.hi)) {
    do {
      context.StopIfCancelled();
      b.lo = b.hi;
      b.hi = kBracketFactor * b.hi;
    } while (comparison.TAbove(b.hi));
  } else {
    while (comparison.TBelow(b.lo)) {
      context.StopIfCancelled();
      b.hi = b.lo;
      b.lo = kBracketFactor * b.lo;
    }
  }
  return b;
}

ExtendedReal Bisect(QuantileComparison& comparison, Bracket b, const RunContext& context) {
  ExtendedReal mid;
  do {
    context.StopIfCancelled();
    mid = (b.hi + b.lo) / 2;
    if (comparison.TAbove(mid)) {
      b.lo = mid;
    } else {
      b.hi = mid;
    }
  } while (b.hi - b.lo >= kStoppingWidth);
  return mid;
}

// The bracketing's ends are powers of two; the last one within range bounds the roots it can
// bracket.
ExtendedReal LargestBracketEnd() {
  ExtendedReal reach = kFirstUpper;
  while (PoissonMeanFits(kBracketFactor * reach)) reach = kBracketFactor * reach;
  return reach;
}

}  // namespace

ExtendedReal FindNoncentrality(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                               const RunContext& context) {
  RequireFiniteArguments(df, t, q);
  QuantileComparison comparison(df, t, q, context);
  return Bisect(comparison, BracketRoot(comparison, context), context);
}

ExtendedReal FindNoncentrality(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                               const NoncentralCdfInDelta& cdf, const RunContext& context) {
  RequireFiniteArguments(df, t, q);
  QuantileComparison comparison(df, t, q, cdf, context);
  return Bisect(comparison, BracketRoot(comparison, context), context);
}

void CheckNoncentralitySearch(ExtendedReal df, ExtendedReal t, ExtendedReal q, ExtendedReal root,
                              const NoncentralCdfInDelta& cdf, const RunContext& context) {
  if (!(df <= QuantileComparison::kVarianceInDoubtFrom)) {
    FindNoncentrality(df, t, q, cdf, context);
    return;
  }
  if (std::fabs(root) < LargestBracketEnd() * (1.0L - kRangeEdgeMargin)) return;
  RequireFiniteArguments(df, t, q);
  QuantileComparison comparison(df, t, q, cdf, context);
  comparison.EncloseAround(root);
  BracketRoot(comparison, context);
}
