// The other analyses of one case, for the page's worker: one score, the two differences and the
// regression with r given. Fields travel under their keys in a file of cases ("mean", "case_x").
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <stdexcept>
#include <string>

#include "descriptions/analyses.h"
#include "descriptions/limits.h"
#include "js_values.h"
#include "page_single_case.h"

using emscripten::val;

namespace {

SingleCaseAnalysis AnalysisOf(const val& request) {
  const auto analysis = AnalysisNamed(request["analysis"].as<std::string>());
  if (!analysis) throw std::invalid_argument("no such analysis");
  return *analysis;
}

// The texts of {key: text}; a field the object does not hold is empty.
FieldTexts TextsOf(const val& fields) {
  FieldTexts texts;
  for (int k = 0; k < kCaseFieldCount; ++k) {
    const val text = fields[std::string(InfoOf(static_cast<CaseField>(k)).key)];
    if (text.isString()) texts[k] = text.as<std::string>();
  }
  return texts;
}

// {analysis, fields: {key: text}, limits, tail ("lower" or "upper"), notes, sample}.
val AnalyseSingleCaseRequest(const val& request) {
  SingleCasePageRequest page;
  page.analysis = AnalysisOf(request);
  page.texts = TextsOf(request["fields"]);
  page.limits = LimitsOf(request["limits"]);
  page.tail = TailNamed(request["tail"].as<std::string>()).value_or(Tail::Lower);
  page.notes = Strings(request["notes"]);
  page.sample = SampleOf(request["sample"]);
  const SingleCasePageReply reply = AnalyseSingleCaseForPage(page);

  val result = val::object();
  result.set("report", reply.report);
  result.set("error", reply.error);
  result.set("errorField",
             reply.errorField ? val(std::string(InfoOf(*reply.errorField).key)) : val::null());
  result.set("errorInforms", reply.errorInforms);
  result.set("warnings", Array(reply.warnings));
  result.set("summary", reply.summary.plain);
  result.set("summaryHtml", reply.summary.html);
  result.set("json", reply.json);
  return result;
}

// The fields each analysis reads, in its order: {analysis: [{key, label}]}.
val AnalysisFields() {
  val analyses = val::object();
  for (const SingleCaseAnalysis analysis : kSingleCaseAnalyses) {
    val fields = val::array();
    for (const CaseField field : FieldsOf(analysis)) {
      val entry = val::object();
      entry.set("key", std::string(InfoOf(field).key));
      entry.set("label", std::string(InfoOf(field).label));
      fields.call<void>("push", entry);
    }
    analyses.set(std::string(AnalysisName(analysis)), fields);
  }
  return analyses;
}

val Choice(std::string_view name, std::string_view words) {
  val entry = val::object();
  entry.set("name", std::string(name));
  entry.set("words", std::string(words));
  return entry;
}

// The page's choices as the core describes them: {analyses, limits, tails}, each [{name, words}],
// the worksheet's analysis first; an analysis that asks one score's question has asksTail.
val Descriptions() {
  val analyses = val::array();
  analyses.call<void>("push", Choice(kWorksheetAnalysisName, kWorksheetAnalysisTitle));
  for (const SingleCaseAnalysis analysis : kSingleCaseAnalyses) {
    val entry = Choice(AnalysisName(analysis), AnalysisTitle(analysis));
    entry.set("asksTail", AsksTail(analysis));
    analyses.call<void>("push", entry);
  }
  val limits = val::array();
  for (const LimitsChoice choice : kLimitsChoices)
    limits.call<void>("push", Choice(LimitsName(choice), LimitsLabel(choice)));
  val tails = val::array();
  for (const Tail tail : kTails)
    tails.call<void>("push", Choice(TailName(tail), TailQuestion(tail)));
  val described = val::object();
  described.set("analyses", analyses);
  described.set("limits", limits);
  described.set("tails", tails);
  return described;
}

}  // namespace

EMSCRIPTEN_BINDINGS(quenlock_single_case) {
  emscripten::function("analyseCase", &AnalyseSingleCaseRequest);
  emscripten::function("analysisFields", &AnalysisFields);
  emscripten::function("descriptions", &Descriptions);
}
