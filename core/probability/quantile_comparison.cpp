#include "probability/quantile_comparison.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "distrib/argument_checks.h"
#include "distrib/poisson_series.h"
#include "probability/noncentrality_start.h"

namespace {

// Where the shortcuts apply. Below 2 degrees of freedom, or with q near 0 or 1, the library's
// quantile can meet the ends of its support and raise.
constexpr ExtendedReal kSmallestDf = 2.0L;
constexpr ExtendedReal kSmallestTail = 1.0e-6L;
// Near 0 the library's distribution function is not the non-central t's: below 5e-12 it is the
// central t, which for more than 1000 degrees of freedom is a normal approximation, and below
// about 3.2e-6 its normal term Phi(-|delta|) is 1/2 (its incomplete gamma gives 0 for an
// argument delta^2 / 2 below the tolerance), an error of up to 0.4 |delta|. There only the
// library's own values can say where its quantile lies.
constexpr ExtendedReal kLibraryOnlyDelta = 1.0e-5L;
// Certifying probes around a known root start twice as far from it as the slope says the margin
// needs, and double; 24 doublings cover a slope off by a factor of 1.6e7.
constexpr ExtendedReal kProbeFactor = 2.0L;
constexpr int kMaxProbes = 24;
// The search's bisection ends below a width of 1e-6; an enclosure an eighth of that lets all but
// about one in eight of its midpoints be answered without evaluation.
const ExtendedReal kEnclosureWidth = std::ldexp(1.0L, -23);

bool ShortcutsApply(ExtendedReal df, ExtendedReal t, ExtendedReal q) {
  return df >= kSmallestDf && q >= kSmallestTail && q <= 1.0L - kSmallestTail &&
         std::fabs(t) < kInfinity;
}

}  // namespace

QuantileComparison::QuantileComparison(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                                       const RunContext& context)
    : Df(df),
      T(t),
      Q(q),
      Context(context),
      Fast(ShortcutsApply(df, t, q)),
      Cdf(Fast ? df : 1.0L, Fast ? t : 0.0L) {
  Enclosure.margin = kClearOfLibrary;
}

QuantileComparison::QuantileComparison(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                                       const NoncentralCdfInDelta& cdf, const RunContext& context)
    : Df(df), T(t), Q(q), Context(context), Fast(ShortcutsApply(df, t, q)), Cdf(cdf, t) {
  Enclosure.margin = kClearOfLibrary;
}

bool QuantileComparison::TAbove(ExtendedReal delta) {
  switch (Compare(delta)) {
    case Side::kAbove:
      return true;
    case Side::kBelow:
      return false;
    case Side::kInDoubt:
      break;
  }
  return T > LibraryQuantile(delta);
}

bool QuantileComparison::TBelow(ExtendedReal delta) {
  switch (Compare(delta)) {
    case Side::kAbove:
      return false;
    case Side::kBelow:
      return true;
    case Side::kInDoubt:
      break;
  }
  return T < LibraryQuantile(delta);
}

QuantileComparison::Side QuantileComparison::Compare(ExtendedReal delta) {
  if (!Fast) return Side::kInDoubt;
  if (std::fabs(delta) < kLibraryOnlyDelta) return CompareWithLibrary(delta);
  // Beyond these the library raises, and must be left to raise at the same step.
  if (!PoissonMeanFits(delta)) return Side::kInDoubt;
  if (Df > kVarianceInDoubtFrom && !LibraryHasSpread(delta)) return Side::kInDoubt;
  if (!Enclosed) Enclose();
  if (delta <= Enclosure.above) return Side::kAbove;
  if (delta >= Enclosure.below) return Side::kBelow;
  Context.StopIfCancelled();
  try {
    const ExtendedReal g = Cdf.Cdf(delta) - Q;
    Enclosure.Note(delta, g);
    if (g > kClearOfLibrary) return Side::kAbove;
    if (g < -kClearOfLibrary) return Side::kBelow;
  } catch (const std::exception&) {
    // The library decides instead.
  }
  return CompareWithLibrary(delta);
}

QuantileComparison::Side QuantileComparison::CompareWithLibrary(ExtendedReal delta) {
  Context.StopIfCancelled();
  try {
    const ExtendedReal g = Library(delta).CumulativeProbability(T) - Q;
    if (g > kClearOfQuantile) return Side::kAbove;
    if (g < -kClearOfQuantile) return Side::kBelow;
  } catch (const std::exception&) {
    // The quantile will raise what the search has always raised here, or answer.
  }
  return Side::kInDoubt;
}

// The quantile's first step, its starting bracket from the mean and the standard deviation:
// whether it gets past it.
bool QuantileComparison::LibraryHasSpread(ExtendedReal delta) {
  try {
    tNon_central_t_distribution& library = Library(delta);
    return std::isfinite(library.Mean() + library.StandardDeviation());
  } catch (const std::exception&) {
    return false;
  }
}

ExtendedReal QuantileComparison::LibraryQuantile(ExtendedReal delta) {
  Context.StopIfCancelled();
  return Library(delta).QuantileSeenFrom(Q, T);
}

tNon_central_t_distribution& QuantileComparison::Library(ExtendedReal delta) {
  if (!LibraryDistribution) {
    LibraryDistribution.emplace(Df, delta);
    // One quantile far out can take a tenth of a second; a cancel should not wait for it.
    LibraryDistribution->SetSearchStepHook([this] { Context.StopIfCancelled(); });
  } else {
    LibraryDistribution->SetParameters(Df, delta, 0.0L);
  }
  return *LibraryDistribution;
}

ExtendedReal QuantileComparison::ExactMinusLevel(ExtendedReal delta) {
  Context.StopIfCancelled();
  if (!PoissonMeanFits(delta)) throw std::range_error("beyond the library's non-centralities");
  return Cdf.Cdf(delta) - Q;
}

void QuantileComparison::EncloseAround(ExtendedReal root) {
  if (!Fast || Enclosed) return;
  Enclosed = true;
  const ExtendedReal slope = ApproximateNoncentrality(Df, T, Q).slope;
  ExtendedReal offset = kProbeFactor * kClearOfLibrary / std::fabs(slope);
  try {
    for (int probe = 0; probe < kMaxProbes; ++probe, offset *= kProbeFactor) {
      for (const ExtendedReal x : {root - offset, root + offset}) {
        const bool open = x < root ? std::isinf(Enclosure.above) : std::isinf(Enclosure.below);
        if (open) Enclosure.Note(x, ExactMinusLevel(x));
      }
      if (std::isfinite(Enclosure.Width())) return;
    }
  } catch (const ERunCancelled&) {
    throw;
  } catch (const std::exception&) {
    // What was certified before stays; other points are evaluated one by one.
  }
}

void QuantileComparison::Enclose() {
  Enclosed = true;
  const NoncentralityStart start = ApproximateNoncentrality(Df, T, Q);
  const auto g = [this](ExtendedReal delta) { return ExactMinusLevel(delta); };
  try {
    NarrowEnclosure(g, start.delta, start.slope, kEnclosureWidth, Enclosure);
  } catch (const ERunCancelled&) {
    throw;
  } catch (const std::exception&) {
    // What was certified before stays; the midpoints inside are evaluated one by one.
  }
}
