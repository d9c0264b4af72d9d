#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  int status = RunCli(args, std::cout, std::cerr);
  // Some file systems report a failed write only when the file is closed.
  if (std::fclose(stdout) != 0) {
    std::cerr << "quenlock-cli: " << kOutputFailure << '\n';
    if (status == kExitSuccess) status = kExitRejected;
  }
  return status;
}
