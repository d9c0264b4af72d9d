#pragma once
// What a single-case analysis finds, in one shape for all four, so that the report, the summary
// sentence, the JSON and the CSV read them alike. Every probability, percentage and limit carries
// a bound on its error, so a report can tell which printed digits are certain.

#include <cstdint>
#include <optional>

#include "analysis/case_analysis.h"
#include "distrib/extended_real.h"
#include "probability/exact_probabilities.h"

struct SingleCaseResults {
  ExtendedReal t = 0;
  std::int32_t df = 0;
  // One score: in the tail asked about. The others: beyond the case, on the side it lies.
  BoundedValue pOneTailed{};
  BoundedValue pTwoTailed{};
  // Z-CC, Z-D, Z-DCC or Z-OP.
  ExtendedReal effectSize = 0;
  // Those the choice of limits reports; none for Z-DCC, which has no exact interval.
  std::optional<BoundedValue> effectLower;
  std::optional<BoundedValue> effectUpper;
  // The percentage of the control population beyond the case (100 times the one-tailed p) and
  // its limits, as the choice of limits reports them; none for the standardized difference.
  BoundedValue pct{};
  std::optional<BoundedValue> pctLower;
  std::optional<BoundedValue> pctUpper;

  // What the reports show on the way. Two scores on one scale: the case's difference from the
  // controls' mean difference, (x - mX) - (y - mY), and the SD of the difference in the controls.
  ExtendedReal caseDifference = 0;
  ExtendedReal differenceSd = 0;
  // Two scores on different scales: the case's z scores.
  ExtendedReal zX = 0;
  ExtendedReal zY = 0;
  // Bounds on the errors of the values above, from the inputs as typed.
  struct Errors {
    ExtendedReal t = 0;
    ExtendedReal effectSize = 0;
    ExtendedReal caseDifference = 0;
    ExtendedReal differenceSd = 0;
    ExtendedReal zX = 0;
    ExtendedReal zY = 0;
  } errors;

  // The regression: everything its report and summary show.
  std::optional<CaseResults> regression;
};
