#include "probability/incomplete_beta_table.h"

#include <algorithm>
#include <cmath>

#include "probability/beta_fraction.h"

namespace {

// How far from the index whose beta mean is y a table's continued fraction starts.
constexpr ExtendedReal kClearOfMean = 4.0L;
}  // namespace

IncompleteBetaTable::IncompleteBetaTable(ExtendedReal nu, ExtendedReal t)
    : YValue(t * t / (t * t + nu)), YComplementValue(nu / (t * t + nu)), HalfNuValue(nu / 2.0L) {}

void IncompleteBetaTable::Cover(Range needed) {
  if (!HalfShape.empty() && needed.first >= FirstIndex && needed.last <= Last()) return;
  ++BuildCount;
  try {
    Build(needed);
  } catch (...) {
    // A table left half built must not be taken for a whole one.
    HalfShape.clear();
    throw;
  }
}

// A table's values start from the continued fraction at one index and follow by recurrence,
// gathering a rounding or two with every index they move. The fraction converges slowly, and
// gathers rounding with every pass, where y is near the mean of the beta distribution,
// a / (a + nu/2), a = j + 1/2 or j + 1: some 1e-14 in 1e5 passes when nu/2 is 5e7. So the start
// is the middle of the table, unless that lies within kClearOfMean standard deviations (in
// indices) of the index whose mean is y; then it is that far from it, on the middle's side.
std::int64_t IncompleteBetaTable::StartIndex(std::int64_t first, std::int64_t last) const {
  const std::int64_t centre = (first + last) / 2;
  const ExtendedReal meanAtY = std::fmax(1.0L, YValue * HalfNuValue / YComplementValue);
  const ExtendedReal deviation = std::sqrt(meanAtY * (meanAtY + HalfNuValue) / HalfNuValue);
  const ExtendedReal offset = static_cast<ExtendedReal>(centre) - meanAtY;
  if (std::fabs(offset) >= kClearOfMean * deviation) return centre;
  const ExtendedReal start = meanAtY + std::copysign(kClearOfMean * deviation, offset);
  return std::clamp(static_cast<std::int64_t>(std::llround(start)), first, last);
}

// Built around the middle of what is needed, with room either side, so that the nearby
// non-centralities a search goes on to try find the table ready. Every value is written.
void IncompleteBetaTable::Build(Range needed) {
  const std::int64_t room = (needed.last - needed.first) / 4 + 8;
  const std::int64_t first = std::max<std::int64_t>(0, needed.first - room);
  const std::int64_t last = needed.last + room;
  const std::int64_t start = StartIndex(first, last);
  FirstIndex = first;
  const auto size = static_cast<std::size_t>(last - first + 1);
  if (HalfShape.capacity() < size) {
    HalfShape.reserve(2 * size);
    WholeShape.reserve(2 * size);
  }
  HalfShape.resize(size);
  WholeShape.resize(size);

  // Half shapes a = j + 1/2 and whole shapes a = j + 1, each from its own start value.
  for (const ExtendedReal offset : {0.5L, 1.0L}) {
    auto& values = offset == 0.5L ? HalfShape : WholeShape;
    const ExtendedReal a = static_cast<ExtendedReal>(start) + offset;
    const BetaWithStep fraction = IncompleteBetaWithStep(YValue, YComplementValue, a, HalfNuValue);
    const auto at = [&](std::int64_t j) -> ExtendedReal& {
      return values[static_cast<std::size_t>(j - first)];
    };
    at(start) = fraction.value;
    ExtendedReal step = fraction.step;  // I(a) - I(a + 1) at the current a
    for (std::int64_t j = start; j < last; ++j) {
      const ExtendedReal aj = static_cast<ExtendedReal>(j) + offset;
      at(j + 1) = at(j) - step;
      step *= YValue * (aj + HalfNuValue) / (aj + 1.0L);
    }
    step = fraction.step;
    for (std::int64_t j = start; j > first; --j) {
      const ExtendedReal aj = static_cast<ExtendedReal>(j) + offset;
      step *= aj / (YValue * (aj - 1.0L + HalfNuValue));
      at(j - 1) = at(j) + step;
    }
  }
}
