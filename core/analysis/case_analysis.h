#pragma once
// The regression of Y on X recovered from the control sample's summary statistics and a paired t,
// applied to one case: the discrepancy's t test, its effect size (Z-OP) and the percentage of the
// population expected to show a more extreme discrepancy, each with 95% limits.
//
// Closed forms in extended precision, except the p values (Student t in doubles) and the limits,
// which come from non-centrality searches that stop within about 1e-6 of the root; the worked
// example and the mirror symmetry of opposite discrepancies are checked in
// tests/core/analysis/case_analysis_test.cpp. The cost is the three or four searches: a few
// milliseconds a case, growing steeply with |t| of the discrepancy (a t in the hundreds takes
// seconds to minutes).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "analysis/input_checks.h"
#include "descriptions/limits.h"
#include "distrib/extended_real.h"
#include "probability/run_context.h"

// Default keeps the program's long-standing approximations digit for digit (the t probability
// with 2/pi to nine digits, Simpson's normal integral, limits from a bisection stopped at 1e-6);
// Exact computes the probabilities, percentages and limits to long double accuracy.
enum class ProbabilityMode { Default, Exact };

// In exact mode, bounds on the error of each value the mode recomputes, so that a report can
// tell which printed digits are certain.
struct ExactErrors {
  ExtendedReal pOneTailed = 0;
  ExtendedReal pTwoTailed = 0;
  ExtendedReal pct = 0;
  ExtendedReal pctLower = 0;
  ExtendedReal pctUpper = 0;
  ExtendedReal zLower = 0;
  ExtendedReal zUpper = 0;
  // The closed forms', from the inputs as typed.
  ExtendedReal r = 0;
  ExtendedReal slope = 0;
  ExtendedReal intercept = 0;
  ExtendedReal predicted = 0;
  ExtendedReal seEst = 0;
  ExtendedReal discrepancy = 0;
  ExtendedReal tDiscrepancy = 0;
  ExtendedReal zop = 0;

  bool operator==(const ExactErrors&) const = default;
};

// The largest control sample for which the limits are computed. Further out the non-central t
// loses the digits its moments and series rely on (at n = 2147483647 its variance comes out
// negative), and an ordinary case there already needs a non-centrality beyond its reach. At this
// size an ordinary case takes some twenty seconds.
inline constexpr std::int32_t kLargestSampleSize = 100'000'000;

inline constexpr std::string_view kSampleTooLargeMessage =
    "The control sample is too large for the limits to be computed: the sample size can be at "
    "most 100000000.";
inline constexpr std::string_view kCaseTooFarMessage =
    "The case lies too far from the control sample for the limits to be computed; analysis "
    "cannot proceed. Check your data for errors.";
inline constexpr std::string_view kNonFiniteResultMessage =
    "The values entered lead to results too large to compute; analysis cannot proceed. Check "
    "your data for errors.";

inline constexpr std::string_view kImpossibleTMessage =
    "The t value entered is impossible given the other statistics supplied; analysis cannot "
    "proceed. Check your data for errors.";

struct CaseResults {
  ExtendedReal signedT = 0;  // |t| with the sign of meanX - meanY
  ExtendedReal r = 0;
  ExtendedReal slope = 0;      // b
  ExtendedReal intercept = 0;  // a
  ExtendedReal seEst = 0;
  ExtendedReal predicted = 0;
  ExtendedReal discrepancy = 0;
  ExtendedReal tDiscrepancy = 0;
  std::int32_t df = 0;
  ExtendedReal pOneTailed = 0;
  ExtendedReal pTwoTailed = 0;
  ExtendedReal pct = 0;
  // Set only for the choices that report them.
  std::optional<ExtendedReal> pctLower;
  std::optional<ExtendedReal> pctUpper;
  ExtendedReal zop = 0;
  ExtendedReal zLower = 0;  // both Z-OP limits are computed for every choice
  ExtendedReal zUpper = 0;
  std::optional<ExactErrors> exact;  // set in exact mode only

  bool operator==(const CaseResults&) const = default;
};

using AnalysisOutcome = std::variant<CaseResults, FieldRejection>;

// The correlation of X and Y in the controls that their paired t (signed as mX - mY) implies.
ExtendedReal CorrelationFromPairedT(const CaseInputs& inputs, ExtendedReal signedT);

// The checks that depend on the control sample alone (fields 1-6): values that are not finite
// numbers, the checks of the SD and sample-size fields, a sample too large for the limits, and an
// impossible t. A caller applying one equation to many cases can run them once; AnalyseCase runs
// them every time.
std::optional<FieldRejection> CheckControlSample(const CaseInputs& inputs);

// Rejects an impossible t (r outside [0, 1), or t = 0) with kImpossibleTMessage on the t field,
// any input or result that is not a finite number with a message naming the field, a sample size
// above kLargestSampleSize on the n field, and a case
// whose limits lie beyond the non-central t's reach on the case's Y field.
// "Too many steps" and like warnings go to the context as they arise and the analysis goes on;
// a cancellation requested through it ends the analysis with ERunCancelled. Everything the
// analysis changes is its own, so analyses may run on several threads at once. Exact mode
// rejects what the default mode rejects, with the same messages; it runs the default searches
// only where its own roots cannot tell whether they succeed (CheckNoncentralitySearch).
AnalysisOutcome AnalyseCase(const CaseInputs& inputs, LimitsChoice limits,
                            const RunContext& context,
                            ProbabilityMode mode = ProbabilityMode::Default);

// The same analysis from a correlation r known in its own right (a published one, say) rather
// than recovered from the paired t, which inputs.t then plays no part in: the equation, the test
// of the discrepancy, Z-OP, the percentage and their limits. The caller has checked the control
// sample: finite values, SDs above 0, 4 <= n <= kLargestSampleSize and -1 < r < 1. Rejects the
// case as AnalyseCase does; results.signedT is left at 0. The default mode takes r rounded to the
// extended real; exact mode takes r as it is, the correlation as typed.
AnalysisOutcome AnalyseWithCorrelation(const CaseInputs& inputs, WideReal r, LimitsChoice limits,
                                       const RunContext& context,
                                       ProbabilityMode mode = ProbabilityMode::Default);

// AnalyseCase's checks and results without the limits, whose searches are the analysis's whole
// cost: the limits and exact errors are left unset. For a caller that varies the inputs and needs
// only the point results, such as the corners of a rounding box.
AnalysisOutcome AnalysePointEstimates(const CaseInputs& inputs);
