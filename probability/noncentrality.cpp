#include "probability/noncentrality.h"

#include <cmath>
#include <string>

#include "distrib/argument_error.h"
#include "probability/quantile_comparison.h"

namespace {

constexpr ExtendedReal kFirstLower = -1.0L;
constexpr ExtendedReal kFirstUpper = 1.0L;
constexpr ExtendedReal kBracketFactor = 2.0L;
constexpr ExtendedReal kStoppingWidth = 1.0e-6L;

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
