#pragma once
// The same two-sided case analysis built on Boost.Math, as a peer to measure ours against: long
// double throughout, Student's t and the normal from Boost, and each non-centrality limit a root
// of Boost's non-central t distribution function found by TOMS 748 to a relative 1e-15 from a
// normal-approximation start. Only the values; no checks and no report.

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>

#include "analysis/input_checks.h"

struct BoostLimits {
  long double pOneTailed, pctLower, pctUpper, zLower, zUpper;
};

// The δ with P(T <= t | df, δ) = q.
inline long double BoostNoncentrality(long double df, long double t, long double q) {
  namespace bm = boost::math;
  const auto g = [&](long double delta) {
    return bm::cdf(bm::non_central_t_distribution<long double>(df, delta), t) - q;
  };
  const long double z = bm::quantile(bm::normal_distribution<long double>(), q);
  const long double sigma = std::sqrt(1 + t * t / (2 * df));
  long double a = t * (1 - 1 / (4 * df)) - z * sigma;
  long double step = sigma / 4;
  long double ga = g(a);
  // g falls as δ grows: walk towards the root, doubling the step, until the sign changes.
  long double b = a + (ga > 0 ? step : -step);
  long double gb = g(b);
  for (int i = 0; i < 200 && (ga > 0) == (gb > 0); ++i) {
    a = b;
    ga = gb;
    step *= 2;
    b = a + (ga > 0 ? step : -step);
    gb = g(b);
  }
  if (a > b) {
    std::swap(a, b);
    std::swap(ga, gb);
  }
  const auto close = [](long double lo, long double hi) {
    return hi - lo <= 1e-15L * std::fmin(std::fabs(lo), std::fabs(hi));
  };
  std::uintmax_t iterations = 200;
  const auto root = bm::tools::toms748_solve(g, a, b, ga, gb, close, iterations);
  return (root.first + root.second) / 2;
}

// The analysis from the correlation r on, whether recovered from the paired t or given.
inline BoostLimits BoostTwoSidedAnalysisWithCorrelation(const CaseInputs& in, long double r) {
  namespace bm = boost::math;
  const long double n = in.n;
  const long double slope = in.sdY / in.sdX * r;
  const long double predicted = in.meanY + slope * (in.caseX - in.meanX);
  const long double seEst = std::sqrt((1 - r * r) * (n - 1) / (n - 2)) * in.sdY;
  const long double distance =
      (in.caseX - in.meanX) * (in.caseX - in.meanX) / (in.sdX * in.sdX * (n - 1));
  const long double d = in.caseY - predicted;
  const long double tD = d / (seEst * std::sqrt(distance + 1 / n + 1));
  const long double df = n - 2;
  const long double sqrtTheta = std::sqrt(distance + 1 / n);
  const long double observed = (-std::fabs(d) / seEst) / sqrtTheta;
  const long double c = (d / seEst) / sqrtTheta;
  const bm::normal_distribution<long double> normal;
  BoostLimits out;
  out.pOneTailed =
      bm::cdf(bm::complement(bm::students_t_distribution<long double>(df), std::fabs(tD)));
  out.pctLower = 100 * bm::cdf(normal, sqrtTheta * BoostNoncentrality(df, observed, 0.975L));
  out.pctUpper = 100 * bm::cdf(normal, sqrtTheta * BoostNoncentrality(df, observed, 0.025L));
  out.zLower = sqrtTheta * BoostNoncentrality(df, c, 0.975L);
  out.zUpper = sqrtTheta * BoostNoncentrality(df, c, 0.025L);
  return out;
}

inline BoostLimits BoostTwoSidedAnalysis(const CaseInputs& in) {
  const long double n = in.n;
  const long double ratio = (in.meanX - in.meanY) / in.t;
  const long double r =
      (in.sdX * in.sdX + in.sdY * in.sdY - n * ratio * ratio) / (2 * in.sdX * in.sdY);
  return BoostTwoSidedAnalysisWithCorrelation(in, r);
}

// The two-sided analysis of an effect size estimated as c / sqrt(n) from c on n - 1 df, as one
// score and a difference of two scores have it: the one-tailed p of t, and the limits on the
// effect size and on the percentage below the case.
inline BoostLimits BoostEffectAnalysis(long double t, long double c, std::int32_t n) {
  namespace bm = boost::math;
  const long double df = n - 1;
  const long double rootN = std::sqrt(static_cast<long double>(n));
  const bm::normal_distribution<long double> normal;
  BoostLimits out;
  out.pOneTailed = bm::cdf(bm::students_t_distribution<long double>(df), t);
  out.zLower = BoostNoncentrality(df, c, 0.975L) / rootN;
  out.zUpper = BoostNoncentrality(df, c, 0.025L) / rootN;
  out.pctLower = 100 * bm::cdf(normal, out.zLower);
  out.pctUpper = 100 * bm::cdf(normal, out.zUpper);
  return out;
}
