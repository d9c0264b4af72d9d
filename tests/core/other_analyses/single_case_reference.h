#pragma once
// An independent 50-digit computation of every printed result of the analyses of one score and of
// a difference, with Boost.Math on cpp_bin_float_50: the t test from Student's t, and each limit
// from a root of Boost's non-central t distribution function (exact_reference.h). Our own root
// only places the bracket; the reference checks that the bracket holds a sign change.

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "analysis/limit_levels.h"
#include "core/analysis/exact_reference.h"
#include "other_analyses/single_case_analysis.h"

// The case's effect size (Z-CC or Z-D) in 50 digits, the SD it is measured in and the tail the
// percentage is taken in.
struct ReferenceCase {
  Real50 deviation;  // x - m, or the case's difference from the controls' mean difference
  Real50 sd;         // s, or the SD of the difference in the controls
  std::int32_t n;
  Tail tail;
};

inline ReferenceCase ScoreReference(const SingleCaseInputs& in, Tail tail) {
  return {Real50(in.caseScore) - Real50(in.mean), Real50(in.sd), in.n, tail};
}

inline ReferenceCase DifferenceReference(const SingleCaseInputs& in) {
  const Real50 sX(in.sdX), sY(in.sdY), r(in.r);
  const Real50 d = (Real50(in.caseX) - Real50(in.meanX)) - (Real50(in.caseY) - Real50(in.meanY));
  return {d, sqrt(sX * sX + sY * sY - 2 * r * sX * sY), in.n, d < 0 ? Tail::Lower : Tail::Upper};
}

inline std::vector<PrintedField> ReferenceFieldsOf(const ReferenceCase& ref, LimitsChoice limits,
                                                   const SingleCaseResults& ours) {
  namespace bm = boost::math;
  const Real50 n(ref.n);
  const ExtendedReal df = ref.n - 1;
  const Real50 z = ref.deviation / ref.sd;
  const Real50 t = ref.deviation / (ref.sd * sqrt((n + 1) / n));
  const Real50 c = z * sqrt(n);
  const bm::students_t_distribution<Real50> student(df);
  // Each tail from its own side, not as 1 less the other, which leaves only noise in a far tail.
  const Real50 beyond = bm::cdf(bm::complement(student, abs(t)));
  const Real50 oneTailed =
      ref.tail == Tail::Lower ? bm::cdf(student, t) : bm::cdf(bm::complement(student, t));
  const bm::normal_distribution<Real50> normal;
  const LimitLevels levels = PercentageLevels(limits);
  const auto limitAt = [&](ExtendedReal level) {
    const ExtendedReal estimate =
        ExactNoncentrality(df, static_cast<ExtendedReal>(c), level, {}).value;
    return ReferenceNoncentrality(df, c, level, estimate) / sqrt(n);
  };
  const Real50 lower = limitAt(levels.lower);
  const Real50 upper = limitAt(levels.upper);
  const bool lowerTail = ref.tail == Tail::Lower;
  const auto above = [&](const Real50& z) { return bm::cdf(bm::complement(normal, z)); };
  std::vector<PrintedField> fields = {
      {"t", ours.t, t, 4},
      {"one-tailed p", ours.pOneTailed.value, oneTailed, 4},
      {"two-tailed p", ours.pTwoTailed.value, 2 * beyond, 4},
      {"effect size", ours.effectSize, z, 3},
      {"percentage", ours.pct.value, 100 * oneTailed, 6},
  };
  if (limits != LimitsChoice::OneSidedUpper) {
    fields.push_back({"effect size lower", ours.effectLower.value().value, lower, 3});
    fields.push_back({"percentage lower", ours.pctLower.value().value,
                      100 * (lowerTail ? bm::cdf(normal, lower) : above(upper)), 4});
  }
  if (limits != LimitsChoice::OneSidedLower) {
    fields.push_back({"effect size upper", ours.effectUpper.value().value, upper, 3});
    fields.push_back({"percentage upper", ours.pctUpper.value().value,
                      100 * (lowerTail ? bm::cdf(normal, upper) : above(lower)), 4});
  }
  return fields;
}

// Each analysis's printed fields beside their references; nothing when it rejected the case.
inline std::optional<std::vector<PrintedField>> ReferencedFields(SingleCaseAnalysis analysis,
                                                                 const SingleCaseInputs& in,
                                                                 LimitsChoice limits, Tail tail) {
  const SingleCaseAnalysisOutcome outcome = AnalyseSingleCase(analysis, in, limits, tail, {});
  const auto* ours = std::get_if<SingleCaseResults>(&outcome);
  if (ours == nullptr) return std::nullopt;
  switch (analysis) {
    case SingleCaseAnalysis::Score:
      return ReferenceFieldsOf(ScoreReference(in, tail), limits, *ours);
    case SingleCaseAnalysis::Difference:
      return ReferenceFieldsOf(DifferenceReference(in), limits, *ours);
    case SingleCaseAnalysis::Regression:
      return ReferenceFieldsWithCorrelation(RegressionInputs(in), Real50(in.r), limits,
                                            *ours->regression);
    case SingleCaseAnalysis::StandardizedDifference:
      break;
  }
  return std::nullopt;
}

// A random case for each analysis with limits, and the limits and tail to ask for.
struct RandomSingleCase {
  SingleCaseInputs score;  // for one score
  SingleCaseInputs pair;   // for the difference and the regression
  LimitsChoice limits;
  Tail tail;
};

// Whether random cases draw large samples too: their 50-digit references take about ten times as
// long as a small sample's, too long for every test run.
enum class SampleSizes { UpTo400, SomeLarge };

// Samples of 2 to 400 (with SomeLarge, one in ten of 1,000 to 100,000), any correlation, scores to
// two SDs out (one in five to six), all three kinds of limits and both tails in turn.
inline std::vector<RandomSingleCase> RandomSingleCases(std::size_t count, std::uint64_t seed,
                                                       SampleSizes sizes) {
  std::mt19937_64 engine(seed);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::normal_distribution<double> normal(0.0, 1.0);
  const auto rounded = [](double value) { return std::round(1000 * value) / 1000; };
  std::vector<RandomSingleCase> cases;
  for (std::size_t i = 0; i < count; ++i) {
    const double kind = uniform(engine);
    const bool large = sizes == SampleSizes::SomeLarge && kind < 0.1;
    const auto n = static_cast<std::int32_t>(large ? std::pow(10, 3 + 2 * uniform(engine))
                                                   : 2 + 398 * uniform(engine));
    const double spread = uniform(engine) < 0.2 ? 6 : 2;
    RandomSingleCase c{};
    c.limits = static_cast<LimitsChoice>(i % 3);
    c.tail = i % 2 == 0 ? Tail::Lower : Tail::Upper;
    c.score.mean = rounded(100 * uniform(engine));
    c.score.sd = rounded(0.5 + 20 * uniform(engine));
    c.score.n = n;
    c.score.caseScore = rounded(c.score.mean + spread * c.score.sd * normal(engine));
    c.pair.meanX = rounded(100 * uniform(engine));
    c.pair.sdX = rounded(0.5 + 20 * uniform(engine));
    c.pair.meanY = rounded(100 * uniform(engine));
    c.pair.sdY = rounded(0.5 + 20 * uniform(engine));
    c.pair.r = rounded(1.98 * uniform(engine) - 0.99);
    c.pair.n = std::max(n, 4);
    c.pair.caseX = rounded(c.pair.meanX + 2 * c.pair.sdX * normal(engine));
    c.pair.caseY = rounded(c.pair.meanY + spread * c.pair.sdY * normal(engine));
    cases.push_back(c);
  }
  return cases;
}
