#pragma once
// What the command line, the Samples dialog and the page say about an import or an export, side by
// side so that they stay in step. The terminal's texts are whole lines, each ending in a line feed,
// with the program's name before the lines that stand alone; the dialog's break lines with
// carriage returns, as its message boxes do; the page's say what the dialog says, with line feeds.

#include <cstddef>
#include <string>
#include <string_view>

#include "samples/sample_store.h"
#include "samples/sample_transfer.h"

enum class Audience { Terminal, Window, Page };

// program: the name the terminal's lines begin with ("quenlock-cli: ").
std::string ImportProblemText(const ImportProblem& problem, const std::string& path,
                              Audience audience, std::string_view program = {});

std::string ImportSummaryText(const ImportSummary& summary, Audience audience);

// The dialog's question before an import whose names clash with the library's.
std::string ClashQuestion(int clashes, std::size_t total);

std::string ExportDoneText(const ExportDone& done, const std::string& path, Audience audience);

std::string ExportProblemText(const ExportProblem& problem, const std::string& path,
                              Audience audience, std::string_view program = {});
