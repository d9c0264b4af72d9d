#include "core/probability/reference_noncentrality.h"

#include <cmath>
#include <string>

#include "distrib/argument_error.h"
#include "distrib/noncentral_t_distribution.h"

namespace {

constexpr long double kFirstLower = -1.0L;
constexpr long double kFirstUpper = 1.0L;
constexpr long double kBracketFactor = 2.0L;
constexpr long double kStoppingWidth = 1.0e-6L;
// The distribution takes three parameters and uses two.
constexpr long double kUnusedParameter = 0.0L;

void RequireFinite(long double value, const char* name) {
  // A NaN never passes the bracketing comparisons and an infinity never stops them.
  if (!std::isfinite(value)) {
    throw EArgumentError(std::string("The non-centrality search needs a finite ") + name);
  }
}

}  // namespace

long double ReferenceFindNoncentrality(long double df, long double t, long double q) {
  RequireFinite(df, "number of degrees of freedom");
  RequireFinite(t, "t value");
  RequireFinite(q, "probability");

  long double lo = kFirstLower;
  long double hi = kFirstUpper;
  tNon_central_t_distribution distribution(df, hi);
  const auto quantileAt = [&](long double delta) {
    distribution.SetParameters(df, delta, kUnusedParameter);
    return distribution.Quantile(q);
  };

  // The first upper end is already set by the constructor.
  if (t > distribution.Quantile(q)) {
    do {
      lo = hi;
      hi = kBracketFactor * hi;
    } while (t > quantileAt(hi));
  } else {
    while (t < quantileAt(lo)) {
      hi = lo;
      lo = kBracketFactor * lo;
    }
  }

  long double mid;
  do {
    mid = (hi + lo) / 2;
    if (t > quantileAt(mid)) {
      lo = mid;
    } else {
      hi = mid;
    }
  } while (hi - lo >= kStoppingWidth);
  return mid;
}
