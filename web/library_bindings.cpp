// The library of control samples and the rounding interval of r: the page's main thread lists
// and changes the library, and its worker imports files into it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "page_library.h"
#include "samples/transfer_texts.h"

using emscripten::val;

namespace {

// The page's file: Emscripten's IDBFS keeps the folder in IndexedDB.
constexpr const char* kLibraryPath = "/Quenlock/samples.sqlite";

val SampleObject(const ControlSample& sample) {
  val object = val::object();
  object.set("name", sample.name);
  val stats = val::array();
  for (const auto& text : sample.stats) stats.call<void>("push", text);
  object.set("stats", stats);
  object.set("r", sample.r);
  object.set("labelX", sample.labelX);
  object.set("labelY", sample.labelY);
  object.set("source", sample.source);
  object.set("notes", sample.notes);
  object.set("created", sample.created);
  object.set("updated", sample.updated);
  return object;
}

ControlSample SampleFromObject(const val& object) {
  ControlSample sample;
  sample.name = object["name"].as<std::string>();
  for (int k = 0; k < kSampleStatCount; ++k) sample.stats[k] = object["stats"][k].as<std::string>();
  if (object.hasOwnProperty("r")) sample.r = object["r"].as<std::string>();
  sample.labelX = object["labelX"].as<std::string>();
  sample.labelY = object["labelY"].as<std::string>();
  sample.source = object["source"].as<std::string>();
  sample.notes = object["notes"].as<std::string>();
  return sample;
}

val Outcome(const LibraryOutcome& outcome) {
  val object = val::object();
  object.set("done", outcome.done);
  object.set("message", outcome.message);
  return object;
}

// {samples} or, when the file cannot be used, {error}.
val ListSamples() {
  val result = val::object();
  try {
    val samples = val::array();
    for (const ControlSample& sample : PageLibrary(kLibraryPath).List())
      samples.call<void>("push", SampleObject(sample));
    result.set("samples", samples);
  } catch (const SampleStoreError& error) {
    result.set("error", std::string(error.what()));
  }
  return result;
}

val SaveSample(const val& sample) {
  return Outcome(PageLibrary(kLibraryPath).Save(SampleFromObject(sample)));
}

val RemoveSample(const std::string& name) {
  return Outcome(PageLibrary(kLibraryPath).Remove(name));
}

ClashPolicy PolicyNamed(const std::string& name) {
  if (name == "replace") return ClashPolicy::Replace;
  if (name == "rename") return ClashPolicy::Rename;
  return ClashPolicy::Skip;
}

// progress: a function told how far the import has gone, from 0 to 1.
val ImportSamples(const std::string& fileName, std::string bytes, const std::string& clash,
                  const val& progress) {
  const ImportProgress tell = [&progress](double done) { progress(done); };
  return Outcome(
      PageLibrary(kLibraryPath).Import(fileName, std::move(bytes), PolicyNamed(clash), tell));
}

// {text} or {error}.
val ExportSamples(const std::string& fileName) {
  val result = val::object();
  try {
    result.set("text", PageLibrary(kLibraryPath).Export(fileName));
  } catch (const SampleStoreError& error) {
    result.set("error", std::string(error.what()));
  }
  return result;
}

// What the page says of a file the browser could not read, as the Samples dialog says it.
std::string UnreadableText(const std::string& fileName) {
  return ImportProblemText({ImportProblem::Kind::Unreadable, "", {}}, fileName, Audience::Page);
}

std::string Rounding(const val& stats) {
  std::array<std::string, kSampleStatCount> texts;
  for (int k = 0; k < kSampleStatCount; ++k) texts[k] = stats[k].as<std::string>();
  return RoundingSentence(texts);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quenlock_library) {
  emscripten::constant("libraryFolder", std::string("/Quenlock"));
  emscripten::function("listSamples", &ListSamples);
  emscripten::function("saveSample", &SaveSample);
  emscripten::function("removeSample", &RemoveSample);
  emscripten::function("importSamples", &ImportSamples);
  emscripten::function("unreadableText", &UnreadableText);
  emscripten::function("exportSamples", &ExportSamples);
  emscripten::function("rounding", &Rounding);
}
