#pragma once
// An independent 50-digit computation of every printed quantity of a case's report, with
// Boost.Math on cpp_bin_float_50, and a count of the printed digits in which an analysis differs
// from it. Shared by the exact-mode test and the one-off count over many random cases
// (exact_digit_count.cpp).

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/tools/roots.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/limit_levels.h"
#include "analysis/number_format.h"
#include "core/probability/mixture_reference.h"
#include "probability/exact_probabilities.h"

using Real50 = boost::multiprecision::cpp_bin_float_50;

// The printed fields of the report's results, each with its name, value and printf precision.
struct PrintedField {
  std::string name;
  long double ours;
  Real50 reference;
  int precision;
};

// Beyond these Boost.Math's non-central t series drifts from the distribution function it sums
// (mixture_reference.h), and the roots are taken from the defining mixture instead: it takes t
// and δ at long double's 19 digits, far more than any report prints.
constexpr long double kSeriesLargestDelta = 1.0e3L;
constexpr long double kSeriesLargestDf = 1.0e6L;

// The δ with P(T <= t | df, δ) = q in 50 digits (30 far out), bracketed around a close estimate.
inline Real50 ReferenceNoncentrality(long double df, const Real50& t, long double q,
                                     long double estimate) {
  namespace bm = boost::math;
  const Real50 level(q);
  const bool farOut = std::fabs(estimate) > kSeriesLargestDelta || df > kSeriesLargestDf;
  const auto g = [&](const Real50& delta) {
    if (farOut) {
      return ReferenceCdf(df, static_cast<long double>(t), static_cast<long double>(delta)) - level;
    }
    return Real50(bm::cdf(bm::non_central_t_distribution<Real50>(Real50(df), delta), t) - level);
  };
  Real50 width = 1e-10L * std::fmax(1.0L, std::fabs(estimate));
  Real50 lo = Real50(estimate) - width;
  Real50 hi = Real50(estimate) + width;
  // g falls as δ grows; widen until it changes sign across the bracket.
  Real50 glo = g(lo);
  Real50 ghi = g(hi);
  for (int i = 0; i < 40 && !(glo > 0 && ghi < 0); ++i) {
    width *= 16;
    lo = Real50(estimate) - width;
    hi = Real50(estimate) + width;
    glo = g(lo);
    ghi = g(hi);
  }
  std::uintmax_t iterations = 100;
  const auto root = bm::tools::toms748_solve(
      g, lo, hi, glo, ghi, bm::tools::eps_tolerance<Real50>(farOut ? 90 : 120), iterations);
  return (root.first + root.second) / 2;
}

// Every value of the report after the inputs, from the inputs as the analysis read them and the
// correlation r, whether given or recovered from the paired t.
inline std::vector<PrintedField> ReferenceFieldsWithCorrelation(const CaseInputs& in,
                                                                const Real50& r,
                                                                LimitsChoice limits,
                                                                const CaseResults& ours) {
  namespace bm = boost::math;
  const Real50 mX(in.meanX), sX(in.sdX), mY(in.meanY), sY(in.sdY), n(in.n), x0(in.caseX),
      y0(in.caseY);
  const Real50 slope = sY / sX * r;
  const Real50 intercept = mY - slope * mX;
  const Real50 predicted = slope * x0 + intercept;
  const Real50 seEst = sqrt((1 - r * r) * (n - 1) / (n - 2)) * sY;
  const Real50 distance = (x0 - mX) * (x0 - mX) / (sX * sX * (n - 1));
  const Real50 d = y0 - predicted;
  const Real50 tD = d / (seEst * sqrt(distance + 1 / n + 1));
  const long double df = in.n - 2;
  const Real50 sqrtTheta = sqrt(distance + 1 / n);
  const Real50 observed = (-abs(d) / seEst) / sqrtTheta;
  const Real50 c = (d / seEst) / sqrtTheta;
  const Real50 p1 = bm::cdf(bm::complement(bm::students_t_distribution<Real50>(df), abs(tD)));
  const bm::normal_distribution<Real50> normal;
  // Our own root only places the bracket; the reference checks that it changes sign.
  const auto estimateAt = [&](const Real50& observedValue, long double level) {
    return ExactNoncentrality(df, static_cast<long double>(observedValue), level, {}).value;
  };
  const auto percentAt = [&](long double level) {
    const Real50 delta = ReferenceNoncentrality(df, observed, level, estimateAt(observed, level));
    return 100 * bm::cdf(normal, sqrtTheta * delta);
  };
  const auto zAt = [&](long double level) {
    return sqrtTheta * ReferenceNoncentrality(df, c, level, estimateAt(c, level));
  };
  std::vector<PrintedField> fields = {
      {"r", ours.r, r, 4},
      {"intercept", ours.intercept, intercept, 4},
      {"slope", ours.slope, slope, 4},
      {"SEest", ours.seEst, seEst, 4},
      {"predicted", ours.predicted, predicted, 3},
      {"discrepancy", ours.discrepancy, d, 4},
      {"Z-OP", ours.zop, d / (sY * sqrt(1 - r * r)), 3},
      {"t", ours.tDiscrepancy, tD, 4},
      {"one-tailed p", ours.pOneTailed, p1, 4},
      {"two-tailed p", ours.pTwoTailed, 2 * p1, 4},
      {"percentage", ours.pct, 100 * p1, 6},
  };
  const LimitLevels percent = PercentageLevels(limits);
  const LimitLevels effect = EffectSizeLevels(limits);
  if (limits != LimitsChoice::OneSidedUpper) {
    fields.push_back({"Z-OP lower", ours.zLower, zAt(effect.lower), 3});
    fields.push_back({"percentage lower", *ours.pctLower, percentAt(percent.lower), 4});
  }
  if (limits != LimitsChoice::OneSidedLower) {
    fields.push_back({"Z-OP upper", ours.zUpper, zAt(effect.upper), 3});
    fields.push_back({"percentage upper", *ours.pctUpper, percentAt(percent.upper), 4});
  }
  return fields;
}

// The same with r recovered from the paired t, as the worksheet's analysis does.
inline std::vector<PrintedField> ReferenceFields(const CaseInputs& in, LimitsChoice limits,
                                                 const CaseResults& ours) {
  const Real50 mX(in.meanX), sX(in.sdX), mY(in.meanY), sY(in.sdY), n(in.n);
  const Real50 t = abs(Real50(in.t));
  const Real50 ratio = (mX - mY) / t;
  const Real50 r = (sX * sX + sY * sY - n * ratio * ratio) / (2 * sX * sY);
  return ReferenceFieldsWithCorrelation(in, r, limits, ours);
}

// The field as the report prints it, and the reference printed alike.
inline std::string PrintedOurs(const PrintedField& field) {
  return FormatFixed(field.ours, 1, field.precision);
}
inline std::string PrintedReference(const PrintedField& field) {
  return field.reference.str(field.precision, std::ios::fixed);
}

// Differing characters between two printed numbers of the same layout: the printed digits in
// which they differ.
inline int DifferingDigits(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
  int count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
  return count;
}

// Random control samples and cases over the range the program meets, with all three kinds of
// limits in turn: samples of 4 to 400 (some of 1,000 to 100,000), any correlation, and cases up
// to far off the regression line.
inline std::vector<std::pair<CaseInputs, LimitsChoice>> RandomExactCases(std::size_t count,
                                                                         std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::normal_distribution<double> normal(0.0, 1.0);
  std::vector<std::pair<CaseInputs, LimitsChoice>> cases;
  for (std::size_t i = 0; i < count; ++i) {
    CaseInputs in;
    in.meanX = std::round(1000 * (200 * uniform(engine) - 50)) / 1000;
    in.meanY = std::round(1000 * (in.meanX + (uniform(engine) < 0.5 ? -1 : 1) *
                                                 (0.1 + 30 * uniform(engine)))) /
               1000;
    in.sdX = std::round(1000 * (0.5 + 25 * uniform(engine))) / 1000;
    in.sdY = std::round(1000 * (0.5 + 25 * uniform(engine))) / 1000;
    const double kind = uniform(engine);
    in.n = kind < 0.05 ? 4 + static_cast<int>(4 * uniform(engine))
                       : (kind < 0.1 ? static_cast<int>(std::pow(10, 3 + 2 * uniform(engine)))
                                     : 5 + static_cast<int>(395 * uniform(engine)));
    const double r = 0.99 * uniform(engine);
    const double differenceSd =
        std::sqrt(static_cast<double>(in.sdX * in.sdX + in.sdY * in.sdY - 2 * r * in.sdX * in.sdY));
    in.t =
        std::round(10000 * std::fabs(in.meanX - in.meanY) * std::sqrt(in.n) / differenceSd) / 10000;
    const bool far = uniform(engine) < 0.1 && in.n <= 400;
    in.caseX = std::round(1000 * (in.meanX + in.sdX * normal(engine) * (far ? 5 : 1.5))) / 1000;
    const double slope = r * in.sdY / in.sdX;
    const double residualSd = in.sdY * std::sqrt(1 - r * r);
    const double offset =
        far ? (uniform(engine) < 0.5 ? -1 : 1) * (5 + 40 * uniform(engine)) : 2 * normal(engine);
    in.caseY =
        std::round(1000 * (in.meanY + slope * (in.caseX - in.meanX) + offset * residualSd)) / 1000;
    cases.emplace_back(in, static_cast<LimitsChoice>(i % 3));
  }
  return cases;
}
