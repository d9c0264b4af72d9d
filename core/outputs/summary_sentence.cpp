/*
 * Builds the regression case's summary paragraph in plain and HTML forms. The clauses come in a
 * fixed order: the discrepancy between obtained and predicted Y with the t test, then Z-OP with
 * its limits, then the percentage beyond the case with its limits. All three clauses read the same
 * ReportedCase.
 */
#include "outputs/summary_sentence.h"

#include <cmath>
#include <string_view>

#include "distrib/extended_real.h"
#include "outputs/apa_numbers.h"
#include "outputs/sentence_writer.h"

namespace {

constexpr int kScoreDecimals = 2;
constexpr int kStatisticDecimals = 2;

std::string Statistic(ExtendedReal value) { return StatisticText(value, kStatisticDecimals); }

void WriteDiscrepancy(SentenceWriter& out, const ReportedCase& reported) {
  const CaseResults& res = reported.results;
  out << "The case's obtained score on " << reported.labels.y << " ("
      << StatisticText(reported.inputs.caseY, kScoreDecimals) << ") was ";
  // Only an exact zero reads "equal to"; a discrepancy of -3.456 reads "3.46 below".
  if (res.discrepancy == 0)
    out << "equal to";
  else
    out << StatisticText(std::fabs(res.discrepancy), kScoreDecimals)
        << (res.discrepancy < 0 ? " below" : " above");
  out << " the score predicted from " << reported.labels.x << " ("
      << StatisticText(res.predicted, kScoreDecimals) << "), ";
  out.Symbol("t") << "(" << std::to_string(res.df) << ") = " << Statistic(res.tDiscrepancy) << ", ";
  out.Symbol("p") << " " << PValueClause(res.pOneTailed) << " one-tailed (two-tailed ";
  out.Symbol("p") << " " << PValueClause(res.pTwoTailed) << ").";
}

void WriteEffectSize(SentenceWriter& out, const ReportedCase& reported) {
  const CaseResults& res = reported.results;
  // The limits choice decides whether both Z-OP limits or only one is written.
  out << " Z-OP = " << Statistic(res.zop) << ", "
      << LimitsText(reported.limits, res.zLower, res.zUpper, Statistic) << ".";
}

void WritePercentage(SentenceWriter& out, const ReportedCase& reported) {
  const CaseResults& res = reported.results;
  out << " The estimated percentage of the control population with a more extreme discrepancy is "
      << PercentEstimateText(res.pct) << ", "
      << LimitsText(reported.limits, res.pctLower.value_or(0), res.pctUpper.value_or(0),
                    PercentText)
      << ".";
}

std::string Compose(const ReportedCase& reported, bool html) {
  SentenceWriter out(html);
  WriteDiscrepancy(out, reported);
  WriteEffectSize(out, reported);
  // The clauses append to one writer, so the order of these calls is the order of the sentences.
  WritePercentage(out, reported);
  return out.Take();
}

}  // namespace

SummarySentence SummarizeCase(const ReportedCase& reported) {
  // The plain form comes first and the HTML form second.
  return {Compose(reported, false), Compose(reported, true)};
}
