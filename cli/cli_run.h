#pragma once
// quenlock-cli without a terminal of its own: the whole program as a function of its arguments
// and two streams, so tests can run it in-process. It calls the same checks, analysis and report
// as the worksheet's Compute button.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitRejected = 1;
inline constexpr int kExitUsage = 2;

// What err is told when out refuses a write.
inline constexpr std::string_view kOutputFailure = "cannot write to standard output";

// args excludes the program name. The report or CSV goes to out; messages and warnings to err.
// Every write to out is checked: a failed one makes the run fail, with a message on err.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
