#pragma once
// Which library sample a report's control statistics came from. It travels with a report request
// so the report, and anything drawn from the same request, can name the sample, its source and
// what its X and Y measure. Plain data: the library itself lives in samples/.

#include <string>

struct SampleIdentity {
  std::string name;
  std::string source;  // free text: reference, table, page; may be empty
  std::string labelX;  // what X measures, e.g. a test's name; may be empty
  std::string labelY;
};
