/*
 * Reads one field as a wide tracked value, preferring the text as typed.
 */
#include "other_analyses/typed_inputs.h"

#include "analysis/wide_reading.h"

TrackedReal TypedInputs::operator()(CaseField field) const {
  // When typed texts exist, the value comes from them, otherwise from the inputs themselves.
  if (Inputs.typed) return TypedValue(*ValueSlot(*Inputs.typed, field));
  return TypedValue(*ValueSlot(Inputs, field));
}
