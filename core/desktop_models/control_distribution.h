#pragma once
// The picture of a single-case analysis other than the regression's, as numbers: the distribution
// of the quantity the analysis tests in the control population, taken as normal, and where the
// case lies in it.

#include <string>

// One score, the difference X - Y, the difference between the z scores or the discrepancy from
// the predicted score.
struct ControlDistribution {
  std::string quantity;  // what the horizontal axis measures
  double mean = 0;
  double sd = 1;
  double caseValue = 0;
};
