#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "distrib/extended_real.h"

// The last weighted sums of the non-central t's distribution function (noncentral_cdf_in_delta.h)
// over one build of its table, by |delta| and the sign of the reflected t. The searches for the
// limits evaluate it at the same non-centralities again and again: the default mode's search at
// t repeats the exact one's first steps, and the one at -t, at -delta, needs the same sum as the
// one at t, at delta. On the largest tables (hundreds of thousands of indices a sum) each sum
// costs milliseconds. Only sums over the current build are kept, so a sum found is, bit for bit,
// the one that would be taken again.
class WeightedSumMemo {
 public:
  // Forgets every sum when the table has been built again since the last call.
  void Follow(std::uint64_t build) {
    if (build == Build) return;
    Entries = {};
    Build = build;
  }

  std::optional<ExtendedReal> Find(ExtendedReal d, ExtendedReal sign) const {
    for (const Entry& entry : Entries) {
      if (entry.filled && entry.d == d && entry.sign == sign) return entry.sum;
    }
    return std::nullopt;
  }

  void Keep(ExtendedReal d, ExtendedReal sign, ExtendedReal sum) {
    Entries[Next] = {d, sign, sum, true};
    Next = (Next + 1) % Entries.size();
  }

 private:
  struct Entry {
    ExtendedReal d = 0.0L;
    ExtendedReal sign = 0.0L;
    ExtendedReal sum = 0.0L;
    bool filled = false;
  };
  // Near the edge on the largest sample the searches for the two limits at t and -t take some
  // 50 sums over four builds; 32 kept, the oldest dropped first, hold every repeat within a build.
  std::array<Entry, 32> Entries{};
  std::size_t Next = 0;
  std::uint64_t Build = 0;
};
