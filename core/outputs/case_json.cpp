#include "outputs/case_json.h"

#include "descriptions/analyses.h"
#include "distrib/extended_real.h"
#include "outputs/json_values.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace {

// Keeps the fields in the order the README lists them.
using json = nlohmann::ordered_json;

json NumberOrNull(bool present, ExtendedReal value) {
  return present ? json(AsJsonNumber(value)) : json(nullptr);
}

json NumberOrNull(const std::optional<ExtendedReal>& value) {
  return NumberOrNull(value.has_value(), value.value_or(0));
}

json TypedJson(const std::array<std::string, NumFields>& typed) {
  json object = json::object();
  for (int k = 0; k < NumFields; ++k) object[kWorksheetFieldKeys[k]] = typed[k];
  return object;
}

json ReadJson(const CaseInputs& in) {
  // The entries were read as doubles; given as such they show as typed.
  const std::array<json, NumFields> read = {AsJsonNumber(in.meanX), AsJsonNumber(in.sdX),
                                            AsJsonNumber(in.meanY), AsJsonNumber(in.sdY),
                                            AsJsonNumber(in.t),     in.n,
                                            AsJsonNumber(in.caseX), AsJsonNumber(in.caseY)};
  json object = json::object();
  for (int k = 0; k < NumFields; ++k) object[kWorksheetFieldKeys[k]] = read[k];
  return object;
}

// Both Z-OP limits are computed for every choice; as in the report, a one-sided choice gives only
// its own.
json ResultsJson(const CaseResults& res, LimitsChoice limits) {
  const bool lower = limits != LimitsChoice::OneSidedUpper;
  const bool upper = limits != LimitsChoice::OneSidedLower;
  return {
      {"paired_t", AsJsonNumber(res.signedT)},
      {"r", AsJsonNumber(res.r)},
      {"intercept", AsJsonNumber(res.intercept)},
      {"slope", AsJsonNumber(res.slope)},
      {"se_est", AsJsonNumber(res.seEst)},
      {"predicted", AsJsonNumber(res.predicted)},
      {"discrepancy", AsJsonNumber(res.discrepancy)},
      {"t", AsJsonNumber(res.tDiscrepancy)},
      {"df", res.df},
      {"p_one_tailed", AsJsonNumber(res.pOneTailed)},
      {"p_two_tailed", AsJsonNumber(res.pTwoTailed)},
      {"zop", AsJsonNumber(res.zop)},
      {"zop_lower", NumberOrNull(lower, res.zLower)},
      {"zop_upper", NumberOrNull(upper, res.zUpper)},
      {"pct", AsJsonNumber(res.pct)},
      {"pct_lower", NumberOrNull(res.pctLower)},
      {"pct_upper", NumberOrNull(res.pctUpper)},
  };
}

}  // namespace

std::string CaseJsonLine(const CaseRecord& record) {
  json inputs = nullptr;
  if (record.typed) {
    inputs = {{"typed", TypedJson(*record.typed)},
              {"read", record.read ? ReadJson(*record.read) : json(nullptr)}};
  }
  const json object = {
      {"id", TextOrNull(record.id)},
      {"line", record.line > 0 ? json(record.line) : json(nullptr)},
      {"inputs", inputs},
      {"limits", LimitsName(record.limits)},
      {"probabilities", record.mode == ProbabilityMode::Exact ? "exact" : "default"},
      {"results", record.results ? ResultsJson(*record.results, record.limits) : json(nullptr)},
      {"warnings", record.warnings},
      {"error", TextOrNull(record.error)},
  };
  // Entries and ids are the user's bytes; a stray invalid UTF-8 byte is replaced rather than
  // ending the run.
  return object.dump(-1, ' ', false, json::error_handler_t::replace);
}
