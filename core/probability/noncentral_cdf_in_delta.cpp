#include "probability/noncentral_cdf_in_delta.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "distrib/argument_error.h"
#include "distrib/extended_math.h"
#include "probability/beta_fraction.h"
#include "probability/gamma_terms.h"

namespace {

constexpr ExtendedReal kInverseSqrtTwo = 0.707106781186547524400844362104849L;
// The weights are summed until what remains of them is below this; the incomplete beta values
// they multiply are at most 1, so this bounds the truncation error of F.
constexpr ExtendedReal kWeightTail = 1.0e-21L;
// The table reaches this many Poisson standard deviations (plus a fixed margin for small
// lambda) either side of the mode; the weights fall below kWeightTail well inside it (e^-60 at
// 11 deviations even where the Poisson tail is heaviest, small lambda).
constexpr ExtendedReal kTableDeviations = 11.0L;
constexpr ExtendedReal kTableMargin = 20.0L;

// Phi(-d) for d >= 0, from erfc so that it keeps its relative accuracy in the tail.
ExtendedReal UpperNormalTail(ExtendedReal d) { return 0.5L * ExtendedErfc(d * kInverseSqrtTwo); }

}  // namespace

NoncentralCdfInDelta::NoncentralCdfInDelta(ExtendedReal nu, ExtendedReal t)
    : T(t), Common(std::make_shared<Shared>(Shared{IncompleteBetaTable(nu, t), {}})) {}

NoncentralCdfInDelta::NoncentralCdfInDelta(const NoncentralCdfInDelta& sharing, ExtendedReal t)
    : T(t), Common(sharing.Common) {
  if (std::fabs(t) != std::fabs(sharing.T)) {
    throw EArgumentError("Only the distribution functions at t and -t share their table");
  }
}

ExtendedReal NoncentralCdfInDelta::Cdf(ExtendedReal delta) {
  // At t = 0 every incomplete beta value is 0 and only the normal part is left.
  if (T == 0.0L) return UpperNormalTail(delta);
  if (delta == 0.0L) return CentralCdf();
  const ExtendedReal d = std::fabs(delta);
  const ExtendedReal lambda = d * d / 2.0L;
  // A negative delta is the mirror image: F(t; delta) = 1 - F(-t; -delta).
  const ExtendedReal reflectedT = delta < 0.0L ? -T : T;
  const ExtendedReal sign = reflectedT < 0.0L ? -1.0L : 1.0L;
  const ExtendedReal f = UpperNormalTail(d) + WeightedSum(lambda, sign, d);
  return delta < 0.0L ? 1.0L - f : f;
}

ExtendedReal NoncentralCdfInDelta::CentralCdf() const {
  const ExtendedReal i = IncompleteBetaWithStep(Common->table.Y(), Common->table.YComplement(),
                                                0.5L, Common->table.HalfNu())
                             .value;
  return T < 0.0L ? 0.5L - 0.5L * i : 0.5L + 0.5L * i;
}

// Summed outward from the Poisson mode. Below it the weights p_j and w_j = |delta| c_j / 2 fall
// by the ratios j/lambda and (j + 1/2)/lambda, above it by lambda/(j + 1) and lambda/(j + 3/2);
// once those ratios are below 1 the rest of each side is bounded by a geometric series.
ExtendedReal NoncentralCdfInDelta::WeightedSum(ExtendedReal lambda, ExtendedReal sign,
                                               ExtendedReal d) {
  const auto mode = static_cast<std::int64_t>(std::floor(lambda));
  const auto reach =
      static_cast<std::int64_t>(std::ceil(kTableDeviations * std::sqrt(lambda) + kTableMargin));
  IncompleteBetaTable& table = Common->table;
  table.Cover({std::max<std::int64_t>(0, mode - reach), mode + reach});
  WeightedSumMemo& sums = Common->sums;
  sums.Follow(table.Builds());
  if (const std::optional<ExtendedReal> known = sums.Find(d, sign)) return *known;

  const ExtendedReal k = static_cast<ExtendedReal>(mode);
  const ExtendedReal pMode = ExtendedExp(LnPoissonWeight(k, lambda));
  const ExtendedReal wMode = pMode * d * 0.5L * kInverseSqrtTwo * ExtendedExp(LnGammaRatioHalf(k));
  const ExtendedReal half = 0.5L * sign;
  const auto term = [&](std::int64_t j, ExtendedReal p, ExtendedReal w) {
    return half * p * table.HalfShapeAt(j) + w * table.WholeShapeAt(j);
  };
  ExtendedReal sum = term(mode, pMode, wMode);

  ExtendedReal p = pMode;
  ExtendedReal w = wMode;
  const ExtendedReal inverseLambda = 1.0L / lambda;
  for (std::int64_t j = mode - 1; j >= table.First(); --j) {
    const ExtendedReal jj = static_cast<ExtendedReal>(j);
    p *= (jj + 1.0L) * inverseLambda;
    w *= (jj + 1.5L) * inverseLambda;
    sum += term(j, p, w);
    const ExtendedReal ratio = (jj + 0.5L) * inverseLambda;
    if (ratio < 1.0L && (p + w) * ratio < kWeightTail * (1.0L - ratio)) break;
  }

  p = pMode;
  w = wMode;
  for (std::int64_t j = mode + 1; j <= table.Last(); ++j) {
    const ExtendedReal jj = static_cast<ExtendedReal>(j);
    p *= lambda / jj;
    w *= lambda / (jj + 0.5L);
    sum += term(j, p, w);
    const ExtendedReal ratio = lambda / (jj + 1.0L);
    if (ratio < 1.0L && (p + w) * ratio < kWeightTail * (1.0L - ratio)) break;
  }
  sums.Keep(d, sign, sum);
  return sum;
}
