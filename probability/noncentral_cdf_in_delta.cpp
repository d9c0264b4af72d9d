#include "probability/noncentral_cdf_in_delta.h"

#include <algorithm>
#include <cmath>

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
// How far from the index whose beta mean is y the table's continued fraction starts.
constexpr ExtendedReal kClearOfMean = 4.0L;

// Phi(-d) for d >= 0, from erfc so that it keeps its relative accuracy in the tail.
ExtendedReal UpperNormalTail(ExtendedReal d) { return 0.5L * ExtendedErfc(d * kInverseSqrtTwo); }

}  // namespace

NoncentralCdfInDelta::NoncentralCdfInDelta(ExtendedReal nu, ExtendedReal t)
    : T(t), Y(t * t / (t * t + nu)), YComplement(nu / (t * t + nu)), HalfNu(nu / 2.0L) {}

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
  const ExtendedReal i = IncompleteBetaWithStep(Y, YComplement, 0.5L, HalfNu).value;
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
  Cover({std::max<std::int64_t>(0, mode - reach), mode + reach});
  const std::int64_t tableLast = TableFirst + static_cast<std::int64_t>(HalfShape.size()) - 1;

  const ExtendedReal k = static_cast<ExtendedReal>(mode);
  const ExtendedReal pMode = ExtendedExp(LnPoissonWeight(k, lambda));
  const ExtendedReal wMode = pMode * d * 0.5L * kInverseSqrtTwo * ExtendedExp(LnGammaRatioHalf(k));
  const ExtendedReal half = 0.5L * sign;
  const auto term = [&](std::int64_t j, ExtendedReal p, ExtendedReal w) {
    const std::size_t i = static_cast<std::size_t>(j - TableFirst);
    return half * p * HalfShape[i] + w * WholeShape[i];
  };
  ExtendedReal sum = term(mode, pMode, wMode);

  ExtendedReal p = pMode;
  ExtendedReal w = wMode;
  const ExtendedReal inverseLambda = 1.0L / lambda;
  for (std::int64_t j = mode - 1; j >= TableFirst; --j) {
    const ExtendedReal jj = static_cast<ExtendedReal>(j);
    p *= (jj + 1.0L) * inverseLambda;
    w *= (jj + 1.5L) * inverseLambda;
    sum += term(j, p, w);
    const ExtendedReal ratio = (jj + 0.5L) * inverseLambda;
    if (ratio < 1.0L && (p + w) * ratio < kWeightTail * (1.0L - ratio)) break;
  }

  p = pMode;
  w = wMode;
  for (std::int64_t j = mode + 1; j <= tableLast; ++j) {
    const ExtendedReal jj = static_cast<ExtendedReal>(j);
    p *= lambda / jj;
    w *= lambda / (jj + 0.5L);
    sum += term(j, p, w);
    const ExtendedReal ratio = lambda / (jj + 1.0L);
    if (ratio < 1.0L && (p + w) * ratio < kWeightTail * (1.0L - ratio)) break;
  }
  return sum;
}

// The table's values start from the continued fraction at one index and follow by recurrence,
// gathering a rounding or two with every index they move. The fraction converges slowly, and
// gathers rounding with every pass, where y is near the mean of the beta distribution,
// a / (a + nu/2), a = j + 1/2 or j + 1: some 1e-14 in 1e5 passes when nu/2 is 5e7. So the start
// is the middle of the table, unless that lies within kClearOfMean standard deviations (in
// indices) of the index whose mean is y; then it is that far from it, on the middle's side.
std::int64_t NoncentralCdfInDelta::StartIndex(std::int64_t first, std::int64_t last) const {
  const std::int64_t centre = (first + last) / 2;
  const ExtendedReal meanAtY = std::fmax(1.0L, Y * HalfNu / YComplement);
  const ExtendedReal deviation = std::sqrt(meanAtY * (meanAtY + HalfNu) / HalfNu);
  const ExtendedReal offset = static_cast<ExtendedReal>(centre) - meanAtY;
  if (std::fabs(offset) >= kClearOfMean * deviation) return centre;
  const ExtendedReal start = meanAtY + std::copysign(kClearOfMean * deviation, offset);
  return std::clamp(static_cast<std::int64_t>(std::llround(start)), first, last);
}

// Rebuilt around the middle of what is needed, with room either side, so that the nearby
// non-centralities a search goes on to try find the table ready.
void NoncentralCdfInDelta::Cover(Range needed) {
  const auto size = static_cast<std::int64_t>(HalfShape.size());
  if (size > 0 && needed.first >= TableFirst && needed.last < TableFirst + size) return;
  const std::int64_t room = (needed.last - needed.first) / 4 + 8;
  const std::int64_t first = std::max<std::int64_t>(0, needed.first - room);
  const std::int64_t last = needed.last + room;
  const std::int64_t start = StartIndex(first, last);
  TableFirst = first;
  HalfShape.assign(static_cast<std::size_t>(last - first + 1), 0.0L);
  WholeShape.assign(HalfShape.size(), 0.0L);

  // Half shapes a = j + 1/2 and whole shapes a = j + 1, each from its own start value.
  for (const ExtendedReal offset : {0.5L, 1.0L}) {
    std::vector<ExtendedReal>& values = offset == 0.5L ? HalfShape : WholeShape;
    const ExtendedReal a = static_cast<ExtendedReal>(start) + offset;
    const BetaWithStep fraction = IncompleteBetaWithStep(Y, YComplement, a, HalfNu);
    const auto at = [&](std::int64_t j) -> ExtendedReal& {
      return values[static_cast<std::size_t>(j - first)];
    };
    at(start) = fraction.value;
    ExtendedReal step = fraction.step;  // I(a) - I(a + 1) at the current a
    for (std::int64_t j = start; j < last; ++j) {
      const ExtendedReal aj = static_cast<ExtendedReal>(j) + offset;
      at(j + 1) = at(j) - step;
      step *= Y * (aj + HalfNu) / (aj + 1.0L);
    }
    step = fraction.step;
    for (std::int64_t j = start; j > first; --j) {
      const ExtendedReal aj = static_cast<ExtendedReal>(j) + offset;
      step *= aj / (Y * (aj - 1.0L + HalfNu));
      at(j - 1) = at(j) + step;
    }
  }
}
