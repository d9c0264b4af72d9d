#pragma once
// The regression's closed forms, from the control sample and the correlation to the case's test
// and the observed values behind the limits, written once for two arithmetics: the extended real
// of the default mode, and exact mode's tracked wide real (probability/tracked_real.h), which
// carries a bound on each value's error from the typed inputs on.

#include <cmath>
#include <cstdint>

#include "distrib/extended_real.h"

// The correlation with its complement 1 - r formed without cancellation, so that 1 - r² =
// (1 - r)(1 + r) keeps its relative accuracy for r near 1.
template <typename Real>
struct Correlation {
  Real r;
  Real complement;
};

template <typename Real>
Correlation<Real> GivenCorrelation(Real r) {
  return {r, 1 - r};
}

// From the paired t (signed as mX - mY): the variance of the differences is
// A = n (mX - mY)² / t², and equals sX² + sY² - 2 r sX sY = (sX - sY)² + 2 (1 - r) sX sY.
template <typename Real, typename Values>
Correlation<Real> CorrelationFromT(const Values& in, std::int32_t count, Real signedT) {
  const Real n = count;
  const Real ratio = (in.meanX - in.meanY) / signedT;
  const Real a = n * (ratio * ratio);
  const Real spread = in.sdX - in.sdY;
  const Real twiceProduct = 2 * in.sdX * in.sdY;
  return {((a - in.sdX * in.sdX) - in.sdY * in.sdY) / (-twiceProduct),
          (a - spread * spread) / twiceProduct};
}

// 1 - r². Exact mode's tracked arithmetic takes it as (1 - r)(1 + r), which keeps its relative
// accuracy for r near 1. The default mode keeps 1 - r r: its CSV and JSON print every digit of
// the extended result, and the program's outputs stay as they were, digit for digit.
template <typename Real>
Real Unexplained(const Correlation<Real>& correlation) {
  return correlation.complement * (1 + correlation.r);
}
inline ExtendedReal Unexplained(const Correlation<ExtendedReal>& correlation) {
  return 1 - correlation.r * correlation.r;
}

template <typename Real>
struct RegressionTerms {
  Real slope;
  Real intercept;
  Real predicted;
  Real seEst;
  Real discrepancy;
  Real tDiscrepancy;
  Real zop;
  // The square root of the leverage term theta, and the observed values of the percentage
  // limits (-|c|) and of the Z-OP limits (c).
  Real sqrtTheta;
  Real cdivtheta;
  Real c;
};

// Values holds meanX, sdX, meanY, sdY, caseX and caseY in Real.
template <typename Real, typename Values>
RegressionTerms<Real> RegressionFrom(const Values& in, std::int32_t count,
                                     const Correlation<Real>& correlation) {
  using std::fabs;
  using std::sqrt;
  const Real n = count;
  const Real r = correlation.r;
  const Real unexplained = Unexplained(correlation);
  RegressionTerms<Real> terms;
  terms.slope = (in.sdY / in.sdX) * r;
  terms.intercept = in.meanY - terms.slope * in.meanX;
  terms.predicted = terms.slope * in.caseX + terms.intercept;
  terms.seEst = sqrt(unexplained * ((n - 1) / (n - 2))) * in.sdY;
  // (x0 - mX)² / (sX² (n - 1)): how far the case's X lies from the sample's, which widens both
  // the standard error for a new case and the leverage term theta.
  const Real deviation = in.caseX - in.meanX;
  const Real distance = (deviation * deviation) / (in.sdX * in.sdX * (n - 1));
  const Real seNew = terms.seEst * sqrt(distance + (1 / n + 1));
  terms.discrepancy = in.caseY - terms.predicted;
  terms.tDiscrepancy = terms.discrepancy / seNew;
  terms.zop = terms.discrepancy / (in.sdY * sqrt(unexplained));
  terms.sqrtTheta = sqrt(distance + 1 / n);
  terms.cdivtheta = (-fabs(terms.discrepancy) / terms.seEst) / terms.sqrtTheta;
  terms.c = (terms.discrepancy / terms.seEst) / terms.sqrtTheta;
  return terms;
}
