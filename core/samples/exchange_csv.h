#pragma once
// The CSV samples file: a header naming the fields of sample_exchange.h in any order (name and
// the six statistics required), then one sample per record; a quoted field may span lines (a
// sample's notes). Read and written as text_io's CSV, so a text cell guarded against spreadsheet
// formulas reads back as it was.

#include <string>
#include <string_view>
#include <vector>

#include "samples/sample_exchange.h"

// ExchangeError when the header is missing or wrong, or a quote left open swallows the rest.
std::vector<RecordRejection> ReadCsvSamples(std::string_view text, const SampleSink& sink);

std::string WriteCsvSamples(const std::vector<ControlSample>& samples);
