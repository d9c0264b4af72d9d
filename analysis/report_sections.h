#pragma once
// Report sections that a front end lists between the inputs and the outputs, handed over already
// formatted: the report places them without knowing what they hold (the worksheet's data grid
// and correlation matrix, say).

#include <string>
#include <vector>

class ReportSections {
 public:
  virtual ~ReportSections() = default;

  // Appends the sections' lines, and one message for each thing in them the user should hear of.
  virtual void AppendTo(std::vector<std::string>& lines,
                        std::vector<std::string>& messages) const = 0;
};
