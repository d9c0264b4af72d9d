#include "probability/noncentrality.h"

#include <cmath>
#include <string>

#include "distrib/argument_error.h"
#include "probability/quantile_comparison.h"

namespace {

constexpr long double kFirstLower = -1.0L;
constexpr long double kFirstUpper = 1.0L;
constexpr long double kBracketFactor = 2.0L;
constexpr long double kStoppingWidth = 1.0e-6L;

void RequireFinite(long double value, const char* name) {
  // A NaN never passes the bracketing comparisons and an infinity never stops them.
  if (!std::isfinite(value)) {
    throw EArgumentError(std::string("The non-centrality search needs a finite ") + name);
  }
}

}  // namespace

long double FindNoncentrality(long double df, long double t, long double q,
                              const RunContext& context) {
  RequireFinite(df, "number of degrees of freedom");
  RequireFinite(t, "t value");
  RequireFinite(q, "probability");

  long double lo = kFirstLower;
  long double hi = kFirstUpper;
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

  long double mid;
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
