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

}  // namespace

ExtendedReal FindNoncentrality(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                               const RunContext& context) {
  RequireFinite(df, "number of degrees of freedom");
  RequireFinite(t, "t value");
  RequireFinite(q, "probability");

  ExtendedReal lo = kFirstLower;
  ExtendedReal hi = kFirstUpper;
  QuantileComparison comparison(df, t, q, context);

  if (comparison.TAbove(hi)) {
    do {
      context.StopIfCancelled();
      lo = hi;
      hi = kBracketFactor * hi;
    } while (comparison.TAbove(hi));
  } else {
    while (comparison.TBelow(lo)) {
      context.StopIfCancelled();
      hi = lo;
      lo = kBracketFactor * lo;
    }
  }

  ExtendedReal mid;
  do {
    context.StopIfCancelled();
    mid = (hi + lo) / 2;
    if (comparison.TAbove(mid)) {
      lo = mid;
    } else {
      hi = mid;
    }
  } while (hi - lo >= kStoppingWidth);
  return mid;
}

bool NoncentralitySearchReturns(ExtendedReal df, ExtendedReal root) {
  if (!(df <= QuantileComparison::kVarianceInDoubtFrom)) return false;
  // The bracketing's ends are powers of two; the last one within range bounds its roots.
  ExtendedReal reach = kFirstUpper;
  while (PoissonMeanFits(kBracketFactor * reach)) reach = kBracketFactor * reach;
  return std::fabs(root) < reach * (1.0L - kRangeEdgeMargin);
}
