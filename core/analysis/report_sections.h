#pragma once
// Report sections that a front end lists between the inputs and the outputs, handed over already
// formatted: the report places them without knowing what they hold (the worksheet's data grid
// and correlation matrix, say).

#include <string>
#include <vector>

struct ReportSections {
  std::vector<std::string> lines;
  // One for each thing in the sections the user should hear of, in order.
  std::vector<std::string> messages;

  bool operator==(const ReportSections&) const = default;
};
