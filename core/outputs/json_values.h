#pragma once
// Values that every JSON output writes alike, for the files that build their JSON with
// nlohmann::ordered_json.

#include <nlohmann/json.hpp>
#include <string>

#include "distrib/extended_real.h"

// JSON numbers are doubles to every reader, so the extended-precision results are given to the
// nearest double, written with the shortest text that reads back to it.
inline double AsJsonNumber(ExtendedReal value) { return static_cast<double>(value); }

// An empty text is a value not given.
inline nlohmann::ordered_json TextOrNull(const std::string& text) {
  return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}
