#pragma once
// The conversions between the page's JavaScript values and the core's, shared by the bindings.
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/sample_identity.h"
#include "descriptions/limits.h"

inline std::vector<std::string> Strings(const emscripten::val& array) {
  return emscripten::vecFromJSArray<std::string>(array);
}

inline emscripten::val Array(const std::vector<std::string>& texts) {
  emscripten::val array = emscripten::val::array();
  for (const auto& text : texts) array.call<void>("push", text);
  return array;
}

// The page's limits choice, by the names the core gives the choices.
inline LimitsChoice LimitsOf(const emscripten::val& name) {
  return LimitsNamed(name.as<std::string>()).value_or(LimitsChoice::TwoSided);
}

// {name, source, labelX, labelY}, or null for controls typed rather than taken from the library.
inline std::optional<SampleIdentity> SampleOf(const emscripten::val& sample) {
  if (sample.isNull() || sample.isUndefined()) return std::nullopt;
  return SampleIdentity{sample["name"].as<std::string>(), sample["source"].as<std::string>(),
                        sample["labelX"].as<std::string>(), sample["labelY"].as<std::string>()};
}
