/*
 * Serialises one single-case record as one JSON object on one line. Result keys read from the
 * optional results through two helpers, one for values that are always present and one for the
 * optional limits. Both give null when the case has no results. The inputs appear as typed and,
 * once the field checks have passed, as read.
 */
#include "other_analyses/single_case_json.h"

#include <nlohmann/json.hpp>

#include "outputs/case_json.h"
#include "outputs/json_values.h"

namespace {

// Keeps the fields in the order the README lists them.
using json = nlohmann::ordered_json;

// Only the value is written; the error bound is dropped here, whereas the CSV uses it to trim
// digits.
json BoundedOrNull(const std::optional<BoundedValue>& value) {
  return value ? json(AsJsonNumber(value->value)) : json(nullptr);
}

json InputsJson(const SingleCaseRecord& record) {
  // A row that could not be split has no inputs at all, so the whole field is null rather than an
  // object of nulls.
  if (!record.typed) return nullptr;
  json typed = json::object();
  json read = record.read ? json::object() : json(nullptr);
  for (const CaseField field : FieldsOf(record.analysis)) {
    const std::string key(InfoOf(field).key);
    typed[key] = TextOf(*record.typed, field);
    if (!record.read) continue;
    // n is a whole number; the others were read as doubles and show as typed.
    if (field == CaseField::N) {
      read[key] = record.read->n;
    } else {
      // ValueSlot's result is dereferenced without a check, so it must give a slot for every field
      // besides n that the analysis lists.
      read[key] = AsJsonNumber(*ValueSlot(*record.read, field));
    }
  }
  return {{"typed", typed}, {"read", read}};
}

json TailJson(const SingleCaseRecord& record) {
  // Only one score asks a one-tailed question, so the other analyses print null.
  if (record.analysis != SingleCaseAnalysis::Score) return nullptr;
  return TailName(record.tail);
}

}  // namespace

std::string SingleCaseJsonLine(const SingleCaseRecord& record) {
  const std::optional<SingleCaseResults>& res = record.results;
  // Each helper takes a picker, so each key fits on one line; the picker runs only when there are
  // results.
  const auto number = [&](auto pick) {
    return res ? json(AsJsonNumber(pick(*res))) : json(nullptr);
  };
  const auto bounded = [&](auto pick) { return res ? BoundedOrNull(pick(*res)) : json(nullptr); };
  // df is written as a plain integer instead of through AsJsonNumber; warnings go out as an array,
  // empty when none were raised.
  const json object = {
      {"id", TextOrNull(record.id)},
      {"line", record.line > 0 ? json(record.line) : json(nullptr)},
      {"analysis", AnalysisName(record.analysis)},
      {"limits", LimitsName(record.limits)},
      {"tail", TailJson(record)},
      {"t", number([](const SingleCaseResults& r) { return r.t; })},
      {"df", res ? json(res->df) : json(nullptr)},
      {"p_one_tailed", number([](const SingleCaseResults& r) { return r.pOneTailed.value; })},
      {"p_two_tailed", number([](const SingleCaseResults& r) { return r.pTwoTailed.value; })},
      {"effect_size", number([](const SingleCaseResults& r) { return r.effectSize; })},
      {"effect_size_lower", bounded([](const SingleCaseResults& r) { return r.effectLower; })},
      {"effect_size_upper", bounded([](const SingleCaseResults& r) { return r.effectUpper; })},
      {"pct", number([](const SingleCaseResults& r) { return r.pct.value; })},
      {"pct_lower", bounded([](const SingleCaseResults& r) { return r.pctLower; })},
      {"pct_upper", bounded([](const SingleCaseResults& r) { return r.pctUpper; })},
      {"inputs", InputsJson(record)},
      {"warnings", record.warnings},
      {"error", TextOrNull(record.error)},
  };
  // Entries and ids are the user's bytes; a stray invalid UTF-8 byte is replaced rather than
  // ending the run.
  return object.dump(-1, ' ', false, json::error_handler_t::replace);
}
