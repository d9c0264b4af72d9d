#pragma once
// A single-case analysis's inputs as the wide, tracked values its closed forms compute from: the
// fields as typed where they were read from texts, the values as given otherwise.

#include "distrib/extended_real.h"
#include "other_analyses/field_checks.h"
#include "probability/tracked_real.h"

class TypedInputs {
 public:
  explicit TypedInputs(const SingleCaseInputs& inputs) : Inputs(inputs) {}

  // The value of a field other than n.
  TrackedReal operator()(CaseField field) const;

 private:
  const SingleCaseInputs& Inputs;
};
