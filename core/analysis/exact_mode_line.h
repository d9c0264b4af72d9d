#pragma once
// The line an exact-mode report prints after its method: what the mode promises of the digits
// below, or which printed values cannot keep the promise in their last digit because their error
// bound straddles a rounding boundary of the field they are printed in.

#include <span>
#include <string>
#include <string_view>
#include "distrib/extended_real.h"

struct PrintedValue {
  std::string_view name;  // as the line names it, e.g. "the one-tailed probability"
  ExtendedReal value;
  ExtendedReal error;  // |value - exact| is at most this
  int width;           // the report's printf field
  int precision;
  bool printed;  // false for a value the report leaves out (a one-sided choice's other limit)
};

std::string ExactModeLine(std::span<const PrintedValue> values);
