#include "analysis/case_analysis.h"

#include <algorithm>
#include <cmath>

#include "analysis/exact_point_estimates.h"
#include "analysis/exact_probabilities_step.h"
#include "analysis/limit_levels.h"
#include "analysis/narrow_to_double.h"
#include "analysis/number_format.h"
#include "analysis/regression_terms.h"
#include "distrib/argument_error.h"
#include "distrib/math_error.h"
#include "probability/noncentrality.h"
#include "probability/normal_prob.h"
#include "probability/student_t_prob.h"

namespace {

constexpr ExtendedReal kPercent = 100;
constexpr std::int32_t kSmallestSampleSize = 4;

FieldRejection Rejection(int field, std::string message, MessageKind kind = MessageKind::Warning) {
  return FieldRejection{field, std::move(message), kind};
}

std::string_view Label(int field) { return kFieldPrompts[field - 1]; }

// Callers other than the worksheet hand values straight in, so the field checks' guarantees are
// made good here too before any arithmetic relies on them.
std::optional<FieldRejection> CheckFinite(
    std::initializer_list<std::pair<int, ExtendedReal>> values) {
  for (const auto& [field, value] : values) {
    if (!std::isfinite(value)) {
      return Rejection(field, NonFiniteInputMessage(Label(field), FormatRoundTrip(value)));
    }
  }
  return std::nullopt;
}

std::optional<FieldRejection> CheckSpreads(const CaseInputs& in) {
  for (const int field : {kFieldSdX, kFieldSdY}) {
    const ExtendedReal sd = field == kFieldSdX ? in.sdX : in.sdY;
    if (auto fault = CheckPositiveSD(Label(field), NarrowToDouble(sd))) {
      return Rejection(field, *fault);
    }
  }
  if (in.n < kSmallestSampleSize) {
    return Rejection(kFieldN, *CheckSampleSize(Label(kFieldN), in.n));
  }
  if (in.n > kLargestSampleSize) return Rejection(kFieldN, std::string(kSampleTooLargeMessage));
  return std::nullopt;
}

FieldRejection ImpossibleT() {
  return Rejection(kFieldT, std::string(kImpossibleTMessage), MessageKind::Information);
}

ExtendedReal PercentBelow(ExtendedReal sqrtTheta, ExtendedReal delta, const RunContext& context) {
  return NormalProb(NarrowToDouble(sqrtTheta * delta), context) * kPercent;
}

void PercentageLimits(CaseResults& res, LimitsChoice limits, ExtendedReal sqrtTheta,
                      ExtendedReal cdivtheta, const RunContext& context) {
  const ExtendedReal df = res.df;
  const LimitLevels levels = PercentageLevels(limits);
  const auto percentAt = [&](ExtendedReal level) {
    return PercentBelow(sqrtTheta, FindNoncentrality(df, cdivtheta, level, context), context);
  };
  switch (limits) {
    case LimitsChoice::TwoSided: {
      // The order of these four steps is the order in which their warnings reach the user.
      const ExtendedReal deltaL = FindNoncentrality(df, cdivtheta, levels.lower, context);
      const ExtendedReal deltaU = FindNoncentrality(df, cdivtheta, levels.upper, context);
      res.pctUpper = PercentBelow(sqrtTheta, deltaU, context);
      // Far in a tail both limits are below the normal integral's absolute error (some 5e-7), and
      // its noise can put the lower one above the upper.
      res.pctLower = std::min(PercentBelow(sqrtTheta, deltaL, context), *res.pctUpper);
      break;
    }
    case LimitsChoice::OneSidedLower:
      res.pctLower = percentAt(levels.lower);
      break;
    case LimitsChoice::OneSidedUpper:
      res.pctUpper = percentAt(levels.upper);
      break;
  }
}

void EffectSizeLimits(CaseResults& res, LimitsChoice limits, ExtendedReal sqrtTheta, ExtendedReal c,
                      const RunContext& context) {
  const LimitLevels levels = EffectSizeLevels(limits);
  const ExtendedReal delta1 = FindNoncentrality(res.df, c, levels.lower, context);
  const ExtendedReal delta2 = FindNoncentrality(res.df, c, levels.upper, context);
  res.zLower = sqrtTheta * delta1;
  res.zUpper = sqrtTheta * delta2;
}

bool AllFinite(std::initializer_list<ExtendedReal> values) {
  for (const ExtendedReal v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

ExtendedReal CorrelationFromPairedT(const CaseInputs& in, ExtendedReal signedT) {
  return CorrelationFromT(in, in.n, signedT).r;
}

std::optional<FieldRejection> CheckControlSample(const CaseInputs& in) {
  if (auto rejection = CheckFinite({{kFieldMeanX, in.meanX},
                                    {kFieldSdX, in.sdX},
                                    {kFieldMeanY, in.meanY},
                                    {kFieldSdY, in.sdY},
                                    {kFieldT, in.t}})) {
    return rejection;
  }
  if (auto rejection = CheckSpreads(in)) return rejection;
  // A zero t would divide the mean difference by zero; it is as impossible as r outside [0, 1).
  if (in.t == 0) return ImpossibleT();
  const ExtendedReal r = CorrelationFromPairedT(in, in.t);
  // Written so that a NaN r is refused as well.
  if (!(r >= 0 && r < 1)) return ImpossibleT();
  return std::nullopt;
}

namespace {

struct PointResults {
  CaseResults results;
  ObservedValues observed;  // what the limits' searches need besides the point results
};

// The paired t as the report gives it: its size, with the sign of mean X - mean Y.
ExtendedReal SignedT(const CaseInputs& in) {
  return in.meanX - in.meanY < 0 ? -std::fabs(in.t) : std::fabs(in.t);
}

// Everything but the limits, from the correlation; exact mode's values come later.
std::variant<PointResults, FieldRejection> PointEstimates(
    const CaseInputs& in, const Correlation<ExtendedReal>& correlation, ProbabilityMode mode) {
  if (auto rejection = CheckFinite({{kFieldCaseX, in.caseX}, {kFieldCaseY, in.caseY}})) {
    return *rejection;
  }

  const RegressionTerms<ExtendedReal> terms = RegressionFrom(in, in.n, correlation);
  CaseResults res;
  res.r = correlation.r;
  res.slope = terms.slope;
  res.intercept = terms.intercept;
  res.predicted = terms.predicted;
  res.seEst = terms.seEst;
  res.discrepancy = terms.discrepancy;
  res.tDiscrepancy = terms.tDiscrepancy;
  res.df = in.n - 2;
  // The probability routines take doubles; a t beyond the double range would reach them as
  // infinity, and the non-centrality search cannot bracket an infinite t.
  if (!AllFinite({res.slope, res.intercept, res.predicted, res.seEst, res.discrepancy,
                  NarrowToDouble(res.tDiscrepancy), terms.cdivtheta, terms.c})) {
    return Rejection(kFieldCaseY, std::string(kNonFiniteResultMessage));
  }

  // Exact mode takes the p values from the t distribution's tail instead, and the closed form, a
  // sum of df / 2 terms, would cost it half a second at the largest samples; with df of 2 or more
  // and a finite t it cannot raise, so leaving it out changes nothing that exact mode rejects.
  if (mode == ProbabilityMode::Default) {
    const ExtendedReal p = StudentTProb(res.df, NarrowToDouble(std::fabs(res.tDiscrepancy)));
    res.pTwoTailed = (1 - p) * 2;
    res.pOneTailed = 1 - p;
    res.pct = res.pOneTailed * kPercent;
  }
  res.zop = terms.zop;
  return PointResults{res, {terms.sqrtTheta, terms.cdivtheta, terms.c}};
}

// The analysis from the correlation, given or recovered from the paired t: the default mode's
// closed forms decide what is rejected in both modes; exact mode then recomputes them from the
// inputs as typed (givenR, or the paired t without it).
AnalysisOutcome Analyse(const CaseInputs& in, const Correlation<ExtendedReal>& correlation,
                        const std::optional<WideReal>& givenR, LimitsChoice limits,
                        const RunContext& context, ProbabilityMode mode) {
  auto point = PointEstimates(in, correlation, mode);
  if (auto* rejection = std::get_if<FieldRejection>(&point)) return *rejection;
  auto& [res, observed] = std::get<PointResults>(point);
  // Within the sample sizes accepted, the searches fail only where the non-centrality they need
  // lies beyond the non-central t's reach: the case is too far out for this sample. Exact mode
  // runs them only where they could fail, so that it rejects just what the default mode rejects.
  try {
    if (mode == ProbabilityMode::Exact) {
      ComputeExactly(res, limits, ExactPointEstimates(res, in, givenR), context);
    } else {
      PercentageLimits(res, limits, observed.sqrtTheta, observed.cdivtheta, context);
      EffectSizeLimits(res, limits, observed.sqrtTheta, observed.c, context);
    }
  } catch (const EArgumentError&) {
    return Rejection(kFieldCaseY, std::string(kCaseTooFarMessage));
  } catch (const EMathError&) {
    return Rejection(kFieldCaseY, std::string(kCaseTooFarMessage));
  }
  if (!AllFinite(
          {res.zop, res.zLower, res.zUpper, res.pctLower.value_or(0), res.pctUpper.value_or(0)})) {
    return Rejection(kFieldCaseY, std::string(kNonFiniteResultMessage));
  }
  return res;
}

}  // namespace

AnalysisOutcome AnalyseCase(const CaseInputs& in, LimitsChoice limits, const RunContext& context,
                            ProbabilityMode mode) {
  if (auto rejection = CheckControlSample(in)) return *rejection;
  const ExtendedReal signedT = SignedT(in);
  AnalysisOutcome outcome =
      Analyse(in, CorrelationFromT(in, in.n, signedT), std::nullopt, limits, context, mode);
  if (auto* results = std::get_if<CaseResults>(&outcome)) results->signedT = signedT;
  return outcome;
}

AnalysisOutcome AnalysePointEstimates(const CaseInputs& in) {
  if (auto rejection = CheckControlSample(in)) return *rejection;
  const ExtendedReal signedT = SignedT(in);
  auto point = PointEstimates(in, CorrelationFromT(in, in.n, signedT), ProbabilityMode::Default);
  if (auto* rejection = std::get_if<FieldRejection>(&point)) return *rejection;
  CaseResults& results = std::get<PointResults>(point).results;
  results.signedT = signedT;
  return results;
}

AnalysisOutcome AnalyseWithCorrelation(const CaseInputs& in, WideReal r, LimitsChoice limits,
                                       const RunContext& context, ProbabilityMode mode) {
  return Analyse(in, GivenCorrelation(static_cast<ExtendedReal>(r)), r, limits, context, mode);
}
