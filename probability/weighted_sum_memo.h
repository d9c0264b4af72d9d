#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "distrib/extended_real.h"

// The last weighted sums of the non-central t's distribution function (noncentral_cdf_in_delta.h),
// by |delta| and the sign of the reflected t. The searches for one limit evaluate it at the
// same non-centralities again and again: the default mode's search at t repeats the exact one's
// first steps, and the one at -t, at -delta, needs the same sum as the one at t, at delta. On the
// largest tables (millions of indices) each sum costs milliseconds. A remembered sum was taken
// over a table of the same t^2 and is bounded alike, so it is as good as a new one.
class WeightedSumMemo {
 public:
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
  // 50 sums, 27 of them distinct; 32 kept, the oldest dropped first, catch all 23 repeats.
  std::array<Entry, 32> Entries{};
  std::size_t Next = 0;
};
