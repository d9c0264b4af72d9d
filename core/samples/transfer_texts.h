#pragma once
// What the command line and the Samples dialog say about an import or an export, side by side so
// the two stay in step. The terminal's texts are whole lines, each ending in a line feed, with the
// program's name before the lines that stand alone; the dialog's break lines with carriage
// returns, as its message boxes do.

#include <cstddef>
#include <string>
#include <string_view>

#include "samples/sample_store.h"
#include "samples/sample_transfer.h"

enum class Audience { Terminal, Window };

// program: the name the terminal's lines begin with ("quenlock-cli: ").
std::string ImportProblemText(const ImportProblem& problem, const std::string& path,
                              Audience audience, std::string_view program = {});

std::string ImportSummaryText(const ImportSummary& summary, Audience audience);

// The dialog's question before an import whose names clash with the library's.
std::string ClashQuestion(int clashes, std::size_t total);

std::string ExportDoneText(const ExportDone& done, const std::string& path, Audience audience);

std::string ExportProblemText(const ExportProblem& problem, const std::string& path,
                              Audience audience, std::string_view program = {});
