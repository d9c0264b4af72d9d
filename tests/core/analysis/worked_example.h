#pragma once
// The worked example used throughout these tests: a control sample of 40 with X 100 (SD 15),
// Y 90 (SD 12), paired t 6.5, and a case scoring 110 on X and 80 on Y.

#include <array>
#include <string>

#include "analysis/input_checks.h"

inline CaseInputs WorkedExampleInputs() {
  CaseInputs in;
  in.meanX = 100;
  in.sdX = 15;
  in.meanY = 90;
  in.sdY = 12;
  in.t = 6.5L;
  in.n = 40;
  in.caseX = 110;
  in.caseY = 80;
  return in;
}

inline std::array<std::string, NumFields> WorkedExampleTexts() {
  return {"100", "15", "90", "12", "6.5", "40", "110", "80"};
}
