// The page's way into the core: plain JavaScript values in and out (strings, numbers, arrays and
// objects), converted here and nowhere else.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "analysis/program_identity.h"
#include "web/page_analysis.h"

using emscripten::val;

namespace {

std::vector<std::string> Strings(const val& array) {
  return emscripten::vecFromJSArray<std::string>(array);
}

val Array(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const auto& text : texts) array.call<void>("push", text);
  return array;
}

LimitsChoice LimitsNamed(const std::string& name) {
  if (name == "lower") return LimitsChoice::OneSidedLower;
  if (name == "upper") return LimitsChoice::OneSidedUpper;
  return LimitsChoice::TwoSided;
}

std::optional<SampleIdentity> SampleOf(const val& sample) {
  if (sample.isNull() || sample.isUndefined()) return std::nullopt;
  return SampleIdentity{sample["name"].as<std::string>(), sample["source"].as<std::string>(),
                        sample["labelX"].as<std::string>(), sample["labelY"].as<std::string>()};
}

val Analyse(const val& request) {
  PageRequest page;
  const auto fields = Strings(request["fields"]);
  std::copy_n(fields.begin(), std::min<std::size_t>(fields.size(), NumFields), page.fields.begin());
  page.limits = LimitsNamed(request["limits"].as<std::string>());
  page.mode = request["exact"].as<bool>() ? ProbabilityMode::Exact : ProbabilityMode::Default;
  page.notes = Strings(request["notes"]);
  page.sample = SampleOf(request["sample"]);
  const PageReply reply = AnalyseForPage(page);

  val result = val::object();
  result.set("report", reply.report);
  result.set("error", reply.error);
  result.set("errorField", reply.errorField);
  result.set("errorInforms", reply.errorInforms);
  result.set("warnings", Array(reply.warnings));
  result.set("summary", reply.summary.plain);
  result.set("summaryHtml", reply.summary.html);
  result.set("json", reply.json);
  return result;
}

val FieldPrompts() {
  val array = val::array();
  for (const auto prompt : kFieldPrompts) array.call<void>("push", std::string(prompt));
  return array;
}

std::string Version() { return QUENLOCK_VERSION; }

}  // namespace

EMSCRIPTEN_BINDINGS(quenlock) {
  emscripten::function("analyse", &Analyse);
  emscripten::function("fieldPrompts", &FieldPrompts);
  emscripten::function("version", &Version);
}
