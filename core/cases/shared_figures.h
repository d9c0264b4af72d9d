#pragma once
// The figures of a case series that come from the control sample alone (r, the equation, its
// standard error and df) are the same on every row when the cases share their controls. A table
// shows such figures once, above its rows, rather than repeating them in every row. This follows
// which of them every row added so far shares, at the report's precision, row by row, so that a
// table filled as a run goes needs to look at each row only once.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/case_analysis.h"

class SharedFigures {
 public:
  explicit SharedFigures(LimitsChoice limits);

  void Add(const CaseResults& row);
  // The columns (indexes into ResultColumns()) that every row added so far shares; none before
  // the first row.
  std::vector<std::size_t> Columns() const;
  // "r = 0.7620, intercept = 29.0388, ...": the shared figures with their headings, in column
  // order; empty when there are none.
  std::string Line() const;

 private:
  LimitsChoice limits_;
  bool started_ = false;
  // For each result column: its text on every row so far, or nothing once two rows differ (and
  // for the columns that are not the control sample's own).
  std::vector<std::optional<std::string>> texts_;
};
