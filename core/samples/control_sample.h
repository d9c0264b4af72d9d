#pragma once
// The library of named control samples: how its pieces fit together.
// - control_sample.h: one sample as the user typed it.
// - sample_rules.*: what a sample must satisfy before it is stored (the same checks as Compute).
// - sample_fields.*: what the single-case analyses take from a sample, r stored or recovered.
// - sample_store.*: the SQLite file that desktop and command line share; schema.* migrates it.
// - sample_exchange.*: the JSON and CSV files samples are shared in (exchange_json.*,
//   exchange_csv.*, with what both share in exchange_fields.*).
// - sample_transfer.*: importing a file into the library and exporting the library, the flow the
//   command line and the Samples dialog share; transfer_texts.* says how each reports it.
// - library_location.*: where the library lives by default.
// - rounding_interval.*: how far the recovered r can move under the rounding of the statistics.

#include <array>
#include <string>

#include "analysis/sample_identity.h"

inline constexpr int kSampleStatCount = 6;               // fields 1-6 of the worksheet, mean X to n
inline constexpr std::size_t kMaxSampleNameLength = 80;  // characters, not bytes

struct ControlSample {
  std::string name;
  // The six statistics exactly as typed, in the worksheet's order: mean X, SD X, mean Y, SD Y,
  // t and n; they restore character for character.
  std::array<std::string, kSampleStatCount> stats;
  // The correlation of X and Y as typed, for norms that publish it rather than a paired t: a
  // sample holds one or the other, so t (stats[4]) is then empty.
  std::string r;
  std::string labelX;
  std::string labelY;
  std::string source;
  std::string notes;
  std::string created;  // ISO 8601 UTC, set by the store
  std::string updated;

  SampleIdentity Identity() const { return {name, source, labelX, labelY}; }
  bool HoldsR() const { return !r.empty(); }
};
