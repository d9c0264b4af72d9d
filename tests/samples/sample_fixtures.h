#pragma once
// Samples the library tests share: the worked example and small variations of it.

#include <string>

#include "samples/control_sample.h"

inline ControlSample ExampleSample(const std::string& name) {
  ControlSample sample;
  sample.name = name;
  sample.stats = {"100", "15", "90", "12", "6.5", "40"};
  return sample;
}
