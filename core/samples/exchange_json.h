#pragma once
// The JSON samples file (sample_exchange.h shows it), read as a stream of parse events rather
// than as a document: no JSON value is kept but the texts of the samples, a number keeps the text
// it is written with (6.50 stays "6.50"), a key given twice is refused rather than one of the two
// taken, and a value of the wrong type says so instead of failing the whole read.

#include <string>
#include <string_view>
#include <vector>

#include "samples/sample_exchange.h"

// ExchangeError when the text is not JSON or not a samples file of a version this program reads.
std::vector<RecordRejection> ReadJsonSamples(std::string_view text, const SampleSink& sink);

std::string WriteJsonSamples(const std::vector<ControlSample>& samples);
