#pragma once

#include <cstdint>
#include <vector>

#include "distrib/extended_real.h"
#include "probability/table_allocator.h"

// The incomplete beta values I_y(j + 1/2, nu/2) and I_y(j + 1, nu/2), y = t^2 / (t^2 + nu), over
// the indices j a non-centrality's Poisson weights reach: what the non-central t's distribution
// function at t, and at -t, sums against its weights (noncentral_cdf_in_delta.h). The table is
// built from two continued fractions and the recurrence
// I_y(a + 1, b) = I_y(a, b) - y^a (1 - y)^b / (a B(a, b)),
// and rebuilt, in the same storage, when a non-centrality needs indices it does not hold.
//
// The largest tables hold millions of values. Fresh memory is mapped page by page as it is first
// written, which costs several times what computing the values does, so the storage is kept
// from one build to the next and reserved at twice the length first needed: the other limit's
// root, a few standard deviations of the non-centrality away, needs a table less than twice as
// long (the ratio of the two roots), and a search that goes from one to the other and back
// rebuilds in place.
class IncompleteBetaTable {
 public:
  struct Range {
    std::int64_t first;
    std::int64_t last;
  };

  // nu > 0 and t finite, with t^2 + nu finite.
  IncompleteBetaTable(ExtendedReal nu, ExtendedReal t);

  ExtendedReal Y() const { return YValue; }
  ExtendedReal YComplement() const { return YComplementValue; }
  ExtendedReal HalfNu() const { return HalfNuValue; }

  // Makes the table hold every index of needed, building it around needed (with room either
  // side) where it does not. Raises EMathError where the continued fractions fail.
  void Cover(Range needed);
  // How many times the table has been built: values read between two builds come from one.
  std::uint64_t Builds() const { return BuildCount; }
  std::int64_t First() const { return FirstIndex; }
  std::int64_t Last() const { return FirstIndex + static_cast<std::int64_t>(HalfShape.size()) - 1; }
  // I_y(j + 1/2, nu/2) and I_y(j + 1, nu/2), for j from First() to Last().
  ExtendedReal HalfShapeAt(std::int64_t j) const { return HalfShape[Offset(j)]; }
  ExtendedReal WholeShapeAt(std::int64_t j) const { return WholeShape[Offset(j)]; }

 private:
  std::size_t Offset(std::int64_t j) const { return static_cast<std::size_t>(j - FirstIndex); }
  void Build(Range needed);
  std::int64_t StartIndex(std::int64_t first, std::int64_t last) const;

  ExtendedReal YValue;
  ExtendedReal YComplementValue;  // nu / (t^2 + nu), not 1 - y, so that it keeps its digits
  ExtendedReal HalfNuValue;
  std::int64_t FirstIndex = 0;
  std::uint64_t BuildCount = 0;
  std::vector<ExtendedReal, TableAllocator<ExtendedReal>> HalfShape;
  std::vector<ExtendedReal, TableAllocator<ExtendedReal>> WholeShape;
};
