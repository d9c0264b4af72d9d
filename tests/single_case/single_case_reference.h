#pragma once
// An independent 50-digit computation of every printed result of the analyses of one score and of
// a difference, with Boost.Math on cpp_bin_float_50: the t test from Student's t, and each limit
// from a root of Boost's non-central t distribution function (exact_reference.h). Our own root
// only places the bracket; the reference checks that the bracket holds a sign change.

#include <vector>

#include "analysis/limit_levels.h"
#include "single_case/single_case_analysis.h"
#include "tests/analysis/exact_reference.h"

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
  const Real50 below = bm::cdf(student, t);
  const Real50 beyond = bm::cdf(bm::complement(student, abs(t)));
  const Real50 oneTailed = ref.tail == Tail::Lower ? below : 1 - below;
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
                      100 * (lowerTail ? bm::cdf(normal, lower) : 1 - bm::cdf(normal, upper)), 4});
  }
  if (limits != LimitsChoice::OneSidedLower) {
    fields.push_back({"effect size upper", ours.effectUpper.value().value, upper, 3});
    fields.push_back({"percentage upper", ours.pctUpper.value().value,
                      100 * (lowerTail ? bm::cdf(normal, upper) : 1 - bm::cdf(normal, lower)), 4});
  }
  return fields;
}
