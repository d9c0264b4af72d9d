#pragma once
// Running quenlock-cli in-process for the command-line tests: its status and both streams, the
// worked example's control sample as options, and files of cases in the test's temporary folder.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli_run.h"

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun RunWith(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

inline const std::vector<std::string> kControlSample = {
    "--mean-x", "100", "--sd-x", "15", "--mean-y", "90", "--t", "6.5", "--sd-y=12", "--n", "40"};

inline std::vector<std::string> With(std::vector<std::string> args,
                                     const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

inline std::string WriteFile(const std::string& name, const std::string& content) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}
