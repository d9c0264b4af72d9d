/*
 * Builds the summary sentence for one case in two forms, plain text and HTML, from the same words.
 * Compose writes three parts in order through one SentenceWriter: the obtained score against the
 * predicted one with its t test and p values, the Z-OP effect size with its limits, and the
 * estimated percentage of the control population with a more extreme discrepancy. SummarizeCase
 * runs Compose once for each form.
 */
#include "outputs/summary_sentence.h"
#include "distrib/extended_real.h"

#include <cmath>
#include <string_view>

#include "outputs/apa_numbers.h"

namespace {

constexpr int kScoreDecimals = 2;
constexpr int kStatisticDecimals = 2;

// The same words for both forms; HTML escapes the text and sets t and p in italics.
class SentenceWriter {
 public:
  explicit SentenceWriter(bool html) : html_(html) {}

  // In HTML mode &, < and > become entities, so labels and number texts cannot be read as markup;
  // in plain mode each character is appended unchanged.
  SentenceWriter& operator<<(std::string_view text) {
    for (const char c : text) {
      if (html_ && c == '&')
        text_ += "&amp;";
      else if (html_ && c == '<')
        text_ += "&lt;";
      else if (html_ && c == '>')
        text_ += "&gt;";
      else
        text_ += c;
    }
    return *this;
  }

  SentenceWriter& Symbol(std::string_view symbol) {
    if (html_) text_ += "<i>";
    *this << symbol;
    if (html_) text_ += "</i>";
    return *this;
  }

  std::string Take() { return std::move(text_); }

 private:
  bool html_;
  std::string text_;
};

std::string Statistic(ExtendedReal value) { return StatisticText(value, kStatisticDecimals); }

// "95% CI [a, b]", or the one limit a one-sided choice reports.
template <typename Format>
std::string LimitsText(LimitsChoice limits, ExtendedReal lower, ExtendedReal upper, Format format) {
  switch (limits) {
    case LimitsChoice::OneSidedLower:
      return "one-sided 95% lower limit " + format(lower);
    case LimitsChoice::OneSidedUpper:
      return "one-sided 95% upper limit " + format(upper);
    case LimitsChoice::TwoSided:
      break;
  }
  return "95% CI [" + format(lower) + ", " + format(upper) + "]";
}

void WriteDiscrepancy(SentenceWriter& out, const ReportedCase& reported) {
  const CaseResults& res = reported.results;
  out << "The case's obtained score on " << reported.labels.y << " ("
      << StatisticText(reported.inputs.caseY, kScoreDecimals) << ") was ";
  // Only an exactly zero discrepancy reads "equal to"; otherwise its magnitude is given, followed
  // by "below" for a negative value and "above" for a positive one, so -1.5 is written as the text
  // for 1.5 followed by "below".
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
  // The effect size and its limits use the same two-decimal statistic format.
  out << " Z-OP = " << Statistic(res.zop) << ", "
      << LimitsText(reported.limits, res.zLower, res.zUpper, Statistic) << ".";
}

void WritePercentage(SentenceWriter& out, const ReportedCase& reported) {
  const CaseResults& res = reported.results;
  std::string estimate = PercentText(res.pct);
  // A percent text of the form "< x" is reworded as "below x" so that it reads as words within the
  // sentence.
  if (estimate.starts_with("< ")) estimate.replace(0, 2, "below ");
  out << " The estimated percentage of the control population with a more extreme discrepancy is "
      << estimate << ", "
      << LimitsText(reported.limits, res.pctLower.value_or(0), res.pctUpper.value_or(0),
                    PercentText)
      << ".";
}

std::string Compose(const ReportedCase& reported, bool html) {
  SentenceWriter out(html);
  WriteDiscrepancy(out, reported);
  WriteEffectSize(out, reported);
  WritePercentage(out, reported);
  return out.Take();
}

}  // namespace

SummarySentence SummarizeCase(const ReportedCase& reported) {
  // Plain text first, HTML second; both come from the same Compose code, so they differ only in
  // escaping and italics.
  return {Compose(reported, false), Compose(reported, true)};
}
