#pragma once
// The library commands of the command line and --sample: each opens the library file, does its
// one thing and reports in a line or a table.

#include <ostream>

#include "cases/case_source.h"
#include "cli/cli_options.h"

// The library file: --samples-db, else QUENLOCK_SAMPLES_DB, else the default.
std::string LibraryPathFor(const SampleOptions& options);

// Runs the command options.samples.command names; the exit status.
int RunSampleCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

// With --sample, fills the analysis's fields and the identity from the library: fields 1-6 for
// the regression on the sample's paired t; for one score the mean, SD and n of the variable
// --variable names; for the others fields 1-4, n and r, the sample's own or recovered from t. false
// (with a message on err) when the library cannot be opened or has no such sample.
bool UseLibrarySample(CliOptions& options, std::ostream& err);

// For a cases file's sample column: finds samples in the library, each name read once. Nothing
// (with a message on err) when the library cannot be opened.
std::optional<SampleLookup> OpenSampleLookup(const SampleOptions& options, std::ostream& err);
