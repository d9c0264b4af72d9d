#pragma once
// --help and --version are answered before Qt starts, so they work in a terminal without a
// display; every other argument is left to Qt (-platform, -style and the like).

#include <optional>
#include <string>

// The text to print and exit with for --help, -h or --version; nothing for any other arguments.
std::optional<std::string> InformationRequested(int argc, const char* const* argv);
