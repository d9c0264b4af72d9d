#include "probability/exact_probabilities.h"

#include <cmath>
#include <limits>

#include "distrib/extended_math.h"
#include "distrib/math_error.h"
#include "probability/beta_asymptotic.h"
#include "probability/beta_fraction.h"
#include "probability/root_enclosure.h"

namespace {

constexpr ExtendedReal kEpsilon = std::numeric_limits<ExtendedReal>::epsilon();
constexpr ExtendedReal kInverseSqrtTwo = 0.707106781186547524400844362104849L;
// The enclosure is narrowed to a few roundings of δ, or of 1 near δ = 0.
constexpr ExtendedReal kRootRoundings = 64.0L;
// Non-centralities whose Poisson mean passes this would need tables of millions of terms.
constexpr ExtendedReal kLargestDelta = 65536.0L;

}  // namespace

BoundedValue StudentTUpperTail(ExtendedReal df, ExtendedReal t) {
  const ExtendedReal spread = df + t * t;
  const ExtendedReal x = df / spread;
  const ExtendedReal xComplement = t * t / spread;
  const ExtendedReal a = df / 2.0L;
  if (a >= kAsymptoticShapeFrom) {
    // The series is for x near 1, where the continued fraction loses digits.
    try {
      const BetaHalfShape beta = IncompleteBetaHalfShapeLargeA(x, xComplement, a);
      return {0.5L * beta.value, 0.5L * beta.error};
    } catch (const EMathError&) {
      // Its terms shrink only while ln x is small; for t large against sqrt(df) (df 998 and
      // t 332, say) they grow. There x lies far below the mean, where the fraction converges.
    }
  }
  const BetaWithStep beta = IncompleteBetaWithStep(x, xComplement, a, 0.5L);
  return {0.5L * beta.value, 0.5L * beta.error};
}

ExtendedReal NormalLowerTail(ExtendedReal x) { return 0.5L * ExtendedErfc(-x * kInverseSqrtTwo); }

BoundedValue ExactNoncentrality(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                                const RunContext& context) {
  NoncentralCdfInDelta cdf(df, t);
  return ExactNoncentrality(cdf, q, ApproximateNoncentrality(df, t, q), context);
}

BoundedValue ExactNoncentrality(NoncentralCdfInDelta& cdf, ExtendedReal q,
                                const NoncentralityStart& start, const RunContext& context) {
  const auto g = [&](ExtendedReal delta) {
    context.StopIfCancelled();
    if (!(std::fabs(delta) < kLargestDelta)) throw EMathError("The non-centrality is out of reach");
    return cdf.Cdf(delta) - q;
  };
  RootEnclosure enclosure;
  enclosure.margin = kNoncentralCdfError;
  const ExtendedReal width = kRootRoundings * kEpsilon * std::fmax(1.0L, std::fabs(start.delta));
  NarrowEnclosure(g, start.delta, start.slope, width, enclosure);
  if (!std::isfinite(enclosure.Width())) throw EMathError("No root of the distribution function");
  const ExtendedReal middle = (enclosure.above + enclosure.below) / 2.0L;
  const ExtendedReal halfWidth = enclosure.Width() / 2.0L;
  // The certified ends are some kNoncentralCdfError / slope apart (1e-13 and more of delta), but
  // the distribution function is good to a few 1e-17 nearly everywhere: a Newton step from the
  // evaluation nearest the root, with no evaluation more, puts the value near the root to all
  // but the last few digits, so that the JSON's numbers are as exact as they look. The bound
  // stays the certified one, moved with the value.
  const ExtendedReal closer = enclosure.Closest();
  return {closer, halfWidth + std::fabs(closer - middle)};
}
