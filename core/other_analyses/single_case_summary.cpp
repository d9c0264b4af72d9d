/*
 * Composes the single-case summary paragraph twice from the same writer calls, once as plain text
 * and once as HTML, so both forms say the same. Each analysis has its own opening clause; the t
 * test, effect size and percentage clauses are shared. The regression is handed to the worksheet's
 * summary instead.
 */
#include "other_analyses/single_case_summary.h"

#include <cmath>
#include <string>

#include "outputs/apa_numbers.h"
#include "outputs/sentence_writer.h"

namespace {

constexpr int kScoreDecimals = 2;
constexpr int kStatisticDecimals = 2;

std::string Score(ExtendedReal value) { return StatisticText(value, kScoreDecimals); }
std::string Statistic(ExtendedReal value) { return StatisticText(value, kStatisticDecimals); }

// An absent limit is written as 0.
ExtendedReal LimitOf(const std::optional<BoundedValue>& limit) { return limit ? limit->value : 0; }

// "2.13 below", "equal to" or "0.50 above", of an amount's sign.
std::string Direction(ExtendedReal amount) {
  // Only an exact zero reads "equal to"; -2.134 reads "2.13 below", and a tiny amount such as
  // -0.001 reads "0.00 below".
  if (amount == 0) return "equal to";
  return Score(std::fabs(amount)) + (amount < 0 ? " below" : " above");
}

// The one-tailed label gets a suffix only for one score (" for a lower score"); the differences
// pass an empty suffix.
void WriteTest(SentenceWriter& out, const SingleCaseResults& res, std::string_view oneTailed) {
  out.Symbol("t") << "(" << std::to_string(res.df) << ") = " << Statistic(res.t) << ", ";
  out.Symbol("p") << " " << PValueClause(res.pOneTailed.value) << " one-tailed" << oneTailed
                  << " (two-tailed ";
  out.Symbol("p") << " " << PValueClause(res.pTwoTailed.value) << ").";
}

// LimitsText shows both limits or just the one a one-sided choice reports.
void WriteEffectSize(SentenceWriter& out, std::string_view name, const SummarizedCase& s) {
  const SingleCaseResults& res = s.results;
  out << " " << name << " = " << Statistic(res.effectSize) << ", "
      << LimitsText(s.limits, LimitOf(res.effectLower), LimitOf(res.effectUpper), Statistic) << ".";
}

void WritePercentage(SentenceWriter& out, std::string_view beyond, const SummarizedCase& s) {
  const SingleCaseResults& res = s.results;
  out << " The estimated percentage of the control population with " << beyond << " is "
      << PercentEstimateText(res.pct.value) << ", "
      << LimitsText(s.limits, LimitOf(res.pctLower), LimitOf(res.pctUpper), PercentText) << ".";
}

void WriteScore(SentenceWriter& out, const SummarizedCase& s) {
  const SingleCaseInputs& in = s.inputs;
  // The tail picks the wording of the one-tailed p and the percentage; the direction itself comes
  // from the sign of the score minus the mean, so a score of 85 against a mean of 100 reads "15.00
  // below".
  const bool lower = s.tail == Tail::Lower;
  out << "The case's score (" << Score(in.caseScore) << ") was "
      << Direction(in.caseScore - in.mean) << " the control mean (" << Score(in.mean)
      << ", SD = " << Score(in.sd) << ", n = " << std::to_string(in.n) << "), ";
  WriteTest(out, s.results, lower ? " for a lower score" : " for a higher score");
  WriteEffectSize(out, "Z-CC", s);
  WritePercentage(out, lower ? "a lower score" : "a higher score", s);
}

void WriteDifference(SentenceWriter& out, const SummarizedCase& s) {
  const SingleCaseInputs& in = s.inputs;
  // The case's difference comes from the results, while the controls' mean difference is computed
  // here as meanX - meanY from the inputs.
  out << "The case's score on " << s.labels.x << " (" << Score(in.caseX) << ") minus its score on "
      << s.labels.y << " (" << Score(in.caseY) << ") was " << Direction(s.results.caseDifference)
      << " the controls' mean difference (" << Score(in.meanX - in.meanY) << "), ";
  WriteTest(out, s.results, "");
  WriteEffectSize(out, "Z-D", s);
  WritePercentage(out, "a more extreme difference", s);
}

// There are no limits here, because Z-DCC is a point estimate and its percentage has no limits.
void WriteStandardizedDifference(SentenceWriter& out, const SummarizedCase& s) {
  const SingleCaseResults& res = s.results;
  out << "The case's standardized scores on " << s.labels.x << " (";
  out.Symbol("z") << " = " << Statistic(res.zX) << ") and " << s.labels.y << " (";
  out.Symbol("z") << " = " << Statistic(res.zY) << ") differed by " << Statistic(res.zX - res.zY)
                  << ", ";
  WriteTest(out, res, "");
  out << " Z-DCC = " << Statistic(res.effectSize) << " (a point estimate).";
  out << " The estimated percentage of the control population with a more extreme standardized "
         "difference is "
      << PercentEstimateText(res.pct.value) << ".";
}

std::string Compose(const SummarizedCase& s, bool html) {
  SentenceWriter out(html);
  switch (s.analysis) {
    case SingleCaseAnalysis::Score:
      WriteScore(out, s);
      break;
    case SingleCaseAnalysis::Difference:
      WriteDifference(out, s);
      break;
    case SingleCaseAnalysis::StandardizedDifference:
    case SingleCaseAnalysis::Regression:
      WriteStandardizedDifference(out, s);
      break;
  }
  return out.Take();
}

}  // namespace

// The regression is converted to the worksheet's inputs and summarized with its results; when
// those are absent, a default CaseResults is used.
SummarySentence SummarizeSingleCase(const SummarizedCase& s) {
  if (s.analysis == SingleCaseAnalysis::Regression) {
    return SummarizeCase({RegressionInputs(s.inputs), s.results.regression.value_or(CaseResults{}),
                          s.limits, s.labels});
  }
  return {Compose(s, false), Compose(s, true)};
}
