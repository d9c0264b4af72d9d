#include "cases/csv_rows.h"

#include <vector>

#include "analysis/number_format.h"
#include "cases/case_file.h"

namespace {

constexpr std::string_view kCsvHeader =
    "id,case_x,case_y,r,intercept,slope,se_est,predicted,discrepancy,t,df,p_one_tailed,"
    "p_two_tailed,zop,zop_lower,zop_upper,pct,pct_lower,pct_upper";

// The entry as given, without the blanks around it that the reader skips.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Optional(const std::optional<long double>& value) {
  return value ? FormatRoundTrip(*value) : std::string();
}

}  // namespace

std::string_view CsvHeader() { return kCsvHeader; }

std::optional<std::string> CsvRow(const CaseJob& job, const AnalysedCase& analysed,
                                  LimitsChoice limits) {
  if (!analysed.outcome.results) return std::nullopt;
  const CaseResults& res = *analysed.outcome.results;
  const bool lower = limits != LimitsChoice::OneSidedUpper;
  const bool upper = limits != LimitsChoice::OneSidedLower;
  const std::vector<std::string> cells = {
      CsvField(job.id),
      // The entries as given: the number read from "110.034" may be a last place away from the
      // double nearest 110.034, and would print as 110.03400000000001.
      CsvField(Trimmed(job.texts[kFieldCaseX - 1])),
      CsvField(Trimmed(job.texts[kFieldCaseY - 1])),
      FormatRoundTrip(res.r),
      FormatRoundTrip(res.intercept),
      FormatRoundTrip(res.slope),
      FormatRoundTrip(res.seEst),
      FormatRoundTrip(res.predicted),
      FormatRoundTrip(res.discrepancy),
      FormatRoundTrip(res.tDiscrepancy),
      std::to_string(res.df),
      FormatRoundTrip(res.pOneTailed),
      FormatRoundTrip(res.pTwoTailed),
      FormatRoundTrip(res.zop),
      lower ? FormatRoundTrip(res.zLower) : std::string(),
      upper ? FormatRoundTrip(res.zUpper) : std::string(),
      FormatRoundTrip(res.pct),
      Optional(res.pctLower),
      Optional(res.pctUpper),
  };
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) (line += i ? "," : "") += cells[i];
  return line;
}
