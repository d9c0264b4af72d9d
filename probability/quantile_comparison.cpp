#include "probability/quantile_comparison.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "distrib/argument_checks.h"
#include "distrib/poisson_series.h"
#include "probability/noncentrality_start.h"

namespace {

// How far the library's distribution function can lie from the exact one: at most 1.0e-10 on the
// searches of tests/probability/quantile_comparison_test.cpp (df 2 to 1e7, delta to 60000); ten
// times that leaves room for what the measurement missed.
constexpr ExtendedReal kClearOfLibrary = 1.0e-9L;
// How far the library's quantile search can leave F(Q) from q: its last step moves Q by under
// 5e-12 (the library tolerance) and the density is at most 1/sqrt(2 pi), while its incomplete
// beta and series stop on relative and absolute 5e-12 and 2.5e-12. Twenty times 1e-11.
constexpr ExtendedReal kClearOfQuantile = 2.0e-10L;
// Where the shortcuts apply. Below 2 degrees of freedom, or with q near 0 or 1, the library's
// quantile can meet the ends of its support and raise; far beyond 1e7 degrees of freedom its
// variance can round below zero for a large delta.
constexpr ExtendedReal kSmallestDf = 2.0L;
constexpr ExtendedReal kLargestDf = 1.0e7L;
constexpr ExtendedReal kSmallestTail = 1.0e-6L;
// The search's bisection ends below a width of 1e-6; an enclosure an eighth of that lets all but
// about one in eight of its midpoints be answered without evaluation.
const ExtendedReal kEnclosureWidth = std::ldexp(1.0L, -23);

}  // namespace

QuantileComparison::QuantileComparison(ExtendedReal df, ExtendedReal t, ExtendedReal q,
                                       const RunContext& context)
    : Df(df),
      T(t),
      Q(q),
      Context(context),
      Fast(df >= kSmallestDf && df <= kLargestDf && q >= kSmallestTail &&
           q <= 1.0L - kSmallestTail && std::fabs(t) < kInfinity),
      Cdf(Fast ? df : 1.0L, Fast ? t : 0.0L) {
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
  // Near 0 the library switches to the central t, which for more than 1000 degrees of freedom
  // is a normal approximation: only its own values can say where its quantile lies.
  if (NearlyEqual(0.0L, delta)) return CompareWithLibrary(delta);
  // Beyond this the library raises, and must be left to raise at the same step.
  if (!PoissonMeanFits(delta)) return Side::kInDoubt;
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

ExtendedReal QuantileComparison::LibraryQuantile(ExtendedReal delta) {
  Context.StopIfCancelled();
  return Library(delta).Quantile(Q);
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

void QuantileComparison::Enclose() {
  Enclosed = true;
  const NoncentralityStart start = ApproximateNoncentrality(Df, T, Q);
  const auto g = [this](ExtendedReal delta) {
    Context.StopIfCancelled();
    if (!PoissonMeanFits(delta)) throw std::range_error("beyond the library's non-centralities");
    return Cdf.Cdf(delta) - Q;
  };
  try {
    NarrowEnclosure(g, start.delta, start.slope, kEnclosureWidth, Enclosure);
  } catch (const ERunCancelled&) {
    throw;
  } catch (const std::exception&) {
    // What was certified before stays; the midpoints inside are evaluated one by one.
  }
}
