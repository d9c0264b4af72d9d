#include "cli/rounding_output.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/input_checks.h"
#include "analysis/number_format.h"
#include "cli/cli_run.h"
#include "cli/refusal_text.h"
#include "cli/terminal_text.h"
#include "samples/rounding_interval.h"
#include "samples/sample_rules.h"

namespace {

struct Spread {
  long double least = std::numeric_limits<long double>::infinity();
  long double greatest = -std::numeric_limits<long double>::infinity();
  void Take(long double value) {
    least = std::min(least, value);
    greatest = std::max(greatest, value);
  }
};

std::array<std::string, kSampleStatCount> SixStatistics(const CliOptions& options) {
  std::array<std::string, kSampleStatCount> stats;
  std::copy_n(options.fields.begin(), kSampleStatCount, stats.begin());
  return stats;
}

void WriteInterval(std::ostream& out, const RoundingInterval& interval) {
  out << "\n Rounding: each statistic as typed stands for any value within half a unit of its"
         " last\n decimal; n is exact.\n";
  out << FormatLine(" r as typed = %1.4f; over every value that rounds to the typed statistics,",
                    {interval.r})
      << '\n';
  if (interval.lower == -std::numeric_limits<long double>::infinity()) {
    out << " r has no lower bound (the rounding of t reaches 0)";
  } else {
    out << FormatLine(" r runs from %1.4f", {interval.lower});
  }
  out << FormatLine(" to %1.4f.", {interval.upper}) << '\n';
  if (interval.MayBeInconsistent())
    out << " Check the sample: the interval reaches below 0 or up to 1, so the published figures"
           " may not\n belong together.\n";
  if (interval.Wide()) out << " Check the sample: the interval is wider than 0.1.\n";
}

struct CornerSpreads {
  Spread t, zop;
  // p and the percentage depend on the case's t through |t| alone, so their extremes lie where
  // |t| has its own: at the corners of least and greatest |t|, or, when t changes sign over the
  // box, at t = 0 (p = 1, 50%), which some value inside the box then gives.
  Spread p, pct;
  int unanalysed = 0;  // corners where t is impossible or the analysis fails
};

// The p and percentage of the corners whose |t| is least and greatest, and their extremes.
void TakeTailsFromT(CornerSpreads& spreads, const CaseResults& leastAbsT,
                    const CaseResults& greatestAbsT) {
  constexpr long double kCentreP = 1;
  constexpr long double kCentrePercentage = 50;
  const bool spansZero = spreads.t.least < 0 && spreads.t.greatest > 0;
  spreads.p.Take(greatestAbsT.pTwoTailed);
  spreads.p.Take(spansZero ? kCentreP : leastAbsT.pTwoTailed);
  spreads.pct.Take(greatestAbsT.pct);
  spreads.pct.Take(spansZero ? kCentrePercentage : leastAbsT.pct);
}

// Only the point results are needed at the corners, so none of them searches for limits.
CornerSpreads AnalyseCorners(const CliOptions& options, const CaseInputs& typed) {
  CornerSpreads spreads;
  std::optional<CaseResults> leastAbsT, greatestAbsT;
  for (CaseInputs corner : RoundingCorners(SixStatistics(options))) {
    corner.caseX = typed.caseX;
    corner.caseY = typed.caseY;
    const AnalysisOutcome outcome = AnalysePointEstimates(corner);
    const auto* results = std::get_if<CaseResults>(&outcome);
    if (results == nullptr) {
      ++spreads.unanalysed;
      continue;
    }
    spreads.t.Take(results->tDiscrepancy);
    spreads.zop.Take(results->zop);
    const long double size = std::fabs(results->tDiscrepancy);
    if (!leastAbsT || size < std::fabs(leastAbsT->tDiscrepancy)) leastAbsT = *results;
    if (!greatestAbsT || size > std::fabs(greatestAbsT->tDiscrepancy)) greatestAbsT = *results;
  }
  if (leastAbsT) TakeTailsFromT(spreads, *leastAbsT, *greatestAbsT);
  return spreads;
}

void WriteCorners(std::ostream& out, const CornerSpreads& spreads, std::size_t cornerCount) {
  const long double corners = static_cast<long double>(cornerCount);
  out << FormatLine(
             " Over the %1d corners of that box (each statistic at one end of its rounding):",
             {corners})
      << '\n';
  if (spreads.unanalysed == static_cast<int>(cornerCount)) {
    out << " no corner gives a result (the t is impossible at each).\n";
    return;
  }
  out << FormatLine(" the case's t runs from %1.4f to %1.4f", {spreads.t.least, spreads.t.greatest})
      << '\n';
  out << FormatLine(" the two-tailed probability from %1.4f to %1.4f",
                    {spreads.p.least, spreads.p.greatest})
      << '\n';
  out << FormatLine(" the effect size (Z-OP) from %1.3f to %1.3f",
                    {spreads.zop.least, spreads.zop.greatest})
      << '\n';
  out << FormatLine(" the percentage more extreme than the case from %1.4f%% to %1.4f%%",
                    {spreads.pct.least, spreads.pct.greatest})
      << '\n';
  if (spreads.unanalysed > 0)
    out << FormatLine(
               " (%1d corners give no result, most often for an impossible t, and are left out.)",
               {static_cast<long double>(spreads.unanalysed)})
        << '\n';
}

}  // namespace

bool HasCaseScores(const CliOptions& options) {
  return !options.fields[kFieldCaseX - 1].empty() || !options.fields[kFieldCaseY - 1].empty();
}

int WriteRounding(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const auto stats = SixStatistics(options);
  if (auto fault = StatisticsFault(stats)) {
    err << ForTerminal(*fault) << '\n';
    return kExitRejected;
  }
  WriteInterval(out, RecoveredRInterval(stats));
  if (!HasCaseScores(options)) return kExitSuccess;
  const CheckedFields checked = CheckFields(options.fields, DefaultFieldLabels());
  if (const auto* rejection = std::get_if<FieldRejection>(&checked)) {
    err << ForTerminal(RefusalMessage(rejection->message, EntryOf(options.fields, *rejection)))
        << '\n';
    return kExitRejected;
  }
  WriteCorners(out, AnalyseCorners(options, std::get<CaseInputs>(checked)),
               RoundingCorners(stats).size());
  return kExitSuccess;
}
