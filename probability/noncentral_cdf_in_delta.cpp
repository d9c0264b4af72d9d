#include "probability/noncentral_cdf_in_delta.h"

#include <algorithm>
#include <cmath>

#include "distrib/extended_math.h"
#include "probability/beta_fraction.h"
#include "probability/gamma_terms.h"

namespace {

constexpr long double kInverseSqrtTwo = 0.707106781186547524400844362104849L;
// The weights are summed until what remains of them is below this; the incomplete beta values
// they multiply are at most 1, so this bounds the truncation error of F.
constexpr long double kWeightTail = 1.0e-21L;
// The table reaches this many Poisson standard deviations (plus a fixed margin for small
// lambda) either side of the mode; the weights fall below kWeightTail well inside it (e^-60 at
// 11 deviations even where the Poisson tail is heaviest, small lambda).
constexpr long double kTableDeviations = 11.0L;
constexpr long double kTableMargin = 20.0L;

// Phi(-d) for d >= 0, from erfc so that it keeps its relative accuracy in the tail.
long double UpperNormalTail(long double d) { return 0.5L * ExtendedErfc(d * kInverseSqrtTwo); }

}  // namespace

NoncentralCdfInDelta::NoncentralCdfInDelta(long double nu, long double t)
    : T(t), Y(t * t / (t * t + nu)), YComplement(nu / (t * t + nu)), HalfNu(nu / 2.0L) {}

long double NoncentralCdfInDelta::Cdf(long double delta) {
  // At t = 0 every incomplete beta value is 0 and only the normal part is left.
  if (T == 0.0L) return UpperNormalTail(delta);
  if (delta == 0.0L) return CentralCdf();
  const long double d = std::fabs(delta);
  const long double lambda = d * d / 2.0L;
  // A negative delta is the mirror image: F(t; delta) = 1 - F(-t; -delta).
  const long double reflectedT = delta < 0.0L ? -T : T;
  const long double sign = reflectedT < 0.0L ? -1.0L : 1.0L;
  const long double f = UpperNormalTail(d) + WeightedSum(lambda, sign, d);
  return delta < 0.0L ? 1.0L - f : f;
}

long double NoncentralCdfInDelta::CentralCdf() const {
  const long double i = IncompleteBetaWithStep(Y, YComplement, 0.5L, HalfNu).value;
  return T < 0.0L ? 0.5L - 0.5L * i : 0.5L + 0.5L * i;
}

// Summed outward from the Poisson mode. Below it the weights p_j and w_j = |delta| c_j / 2 fall
// by the ratios j/lambda and (j + 1/2)/lambda, above it by lambda/(j + 1) and lambda/(j + 3/2);
// once those ratios are below 1 the rest of each side is bounded by a geometric series.
long double NoncentralCdfInDelta::WeightedSum(long double lambda, long double sign, long double d) {
  const auto mode = static_cast<std::int64_t>(std::floor(lambda));
  const auto reach =
      static_cast<std::int64_t>(std::ceil(kTableDeviations * std::sqrt(lambda) + kTableMargin));
  Cover({std::max<std::int64_t>(0, mode - reach), mode + reach});
  const std::int64_t tableLast = TableFirst + static_cast<std::int64_t>(HalfShape.size()) - 1;

  const long double k = static_cast<long double>(mode);
  const long double pMode = ExtendedExp(LnPoissonWeight(k, lambda));
  const long double wMode = pMode * d * 0.5L * kInverseSqrtTwo * ExtendedExp(LnGammaRatioHalf(k));
  const long double half = 0.5L * sign;
  const auto term = [&](std::int64_t j, long double p, long double w) {
    const std::size_t i = static_cast<std::size_t>(j - TableFirst);
    return half * p * HalfShape[i] + w * WholeShape[i];
  };
  long double sum = term(mode, pMode, wMode);

  long double p = pMode;
  long double w = wMode;
  const long double inverseLambda = 1.0L / lambda;
  for (std::int64_t j = mode - 1; j >= TableFirst; --j) {
    const long double jj = static_cast<long double>(j);
    p *= (jj + 1.0L) * inverseLambda;
    w *= (jj + 1.5L) * inverseLambda;
    sum += term(j, p, w);
    const long double ratio = (jj + 0.5L) * inverseLambda;
    if (ratio < 1.0L && (p + w) * ratio < kWeightTail * (1.0L - ratio)) break;
  }

  p = pMode;
  w = wMode;
  for (std::int64_t j = mode + 1; j <= tableLast; ++j) {
    const long double jj = static_cast<long double>(j);
    p *= lambda / jj;
    w *= lambda / (jj + 0.5L);
    sum += term(j, p, w);
    const long double ratio = lambda / (jj + 1.0L);
    if (ratio < 1.0L && (p + w) * ratio < kWeightTail * (1.0L - ratio)) break;
  }
  return sum;
}

// Rebuilt around the middle of what is needed, with room either side, so that the nearby
// non-centralities a search goes on to try find the table ready.
void NoncentralCdfInDelta::Cover(Range needed) {
  const auto size = static_cast<std::int64_t>(HalfShape.size());
  if (size > 0 && needed.first >= TableFirst && needed.last < TableFirst + size) return;
  const std::int64_t room = (needed.last - needed.first) / 4 + 8;
  const std::int64_t first = std::max<std::int64_t>(0, needed.first - room);
  const std::int64_t last = needed.last + room;
  const std::int64_t centre = (first + last) / 2;
  TableFirst = first;
  HalfShape.assign(static_cast<std::size_t>(last - first + 1), 0.0L);
  WholeShape.assign(HalfShape.size(), 0.0L);

  // Half shapes a = j + 1/2 and whole shapes a = j + 1, each from its own start value.
  for (const long double offset : {0.5L, 1.0L}) {
    std::vector<long double>& values = offset == 0.5L ? HalfShape : WholeShape;
    const long double a = static_cast<long double>(centre) + offset;
    const BetaWithStep start = IncompleteBetaWithStep(Y, YComplement, a, HalfNu);
    const auto at = [&](std::int64_t j) -> long double& {
      return values[static_cast<std::size_t>(j - first)];
    };
    at(centre) = start.value;
    long double step = start.step;  // I(a) - I(a + 1) at the current a
    for (std::int64_t j = centre; j < last; ++j) {
      const long double aj = static_cast<long double>(j) + offset;
      at(j + 1) = at(j) - step;
      step *= Y * (aj + HalfNu) / (aj + 1.0L);
    }
    step = start.step;
    for (std::int64_t j = centre; j > first; --j) {
      const long double aj = static_cast<long double>(j) + offset;
      step *= aj / (Y * (aj - 1.0L + HalfNu));
      at(j - 1) = at(j) + step;
    }
  }
}
