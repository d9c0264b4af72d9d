#pragma once
// What the single-case analyses take from a library sample: one score its X or its Y, two scores
// both, with the correlation r the sample holds or the one its paired t gives.

#include <optional>
#include <string>

#include "analysis/sample_identity.h"
#include "descriptions/analyses.h"
#include "samples/control_sample.h"

// Which of a sample's two variables one score is compared with.
enum class SampleSide { X, Y };

// The stored r as typed, or r recovered from the paired t as text with ten significant digits;
// nothing when the statistics cannot give one (not numbers, t of 0, or a correlation outside
// (-1, 1)).
std::optional<std::string> CorrelationTextOf(const ControlSample& sample);

// The fields the sample fills: mean and SD of one score from the side's variable, the means and
// SDs of both, n, and r (empty when CorrelationTextOf gives none); the case's fields empty.
FieldTexts SampleFieldTexts(const ControlSample& sample, SampleSide side);

// Why the sample cannot serve the regression on a paired t (a file of cases' sample column, the
// case series): it holds r in that t's place. Nothing for a sample that holds its paired t.
std::optional<std::string> PairedTFault(const ControlSample& sample);

// The sample as a report names it: one score names the variable it was compared with as its only
// one.
SampleIdentity IdentityFor(const ControlSample& sample, SingleCaseAnalysis analysis,
                           SampleSide side);
