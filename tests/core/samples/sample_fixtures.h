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

// Everything a store or a file could mangle: spaces and odd forms in the statistics, quotes,
// commas, line breaks (the notes may hold them) and non-ASCII letters in the texts.
inline ControlSample AwkwardSample() {
  ControlSample sample = ExampleSample("Ältere, \"alte\" Kontrollen");
  sample.stats = {" 100", "15.", "90.0", "12.0", "6.50", "040"};
  sample.labelX = "Vocabulary";
  sample.labelY = "Naming";
  sample.source = "Table 2, p. 14";
  sample.notes = "line one\nline two, with \"quotes\"";
  return sample;
}

// The worked example with the correlation r its paired t gives, held in place of t.
inline ControlSample SampleWithR(const std::string& name) {
  ControlSample sample = ExampleSample(name);
  sample.stats[4] = "";
  sample.r = "0.762";
  return sample;
}
