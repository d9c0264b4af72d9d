#pragma once
// Inputs of the single-case analyses built in one line, and an analysis expected to succeed.

#include <gtest/gtest.h>

#include "other_analyses/single_case_analysis.h"

inline SingleCaseInputs Score(ExtendedReal mean, ExtendedReal sd, std::int32_t n,
                              ExtendedReal score) {
  SingleCaseInputs in;
  in.mean = mean;
  in.sd = sd;
  in.n = n;
  in.caseScore = score;
  return in;
}

inline SingleCaseInputs Pair(ExtendedReal meanX, ExtendedReal sdX, ExtendedReal meanY,
                             ExtendedReal sdY, ExtendedReal r, std::int32_t n, ExtendedReal caseX,
                             ExtendedReal caseY) {
  SingleCaseInputs in;
  in.meanX = meanX;
  in.sdX = sdX;
  in.meanY = meanY;
  in.sdY = sdY;
  in.r = r;
  in.n = n;
  in.caseX = caseX;
  in.caseY = caseY;
  return in;
}

// The results; a test failure, and empty results, when the case is rejected.
inline SingleCaseResults Analysed(SingleCaseAnalysis analysis, const SingleCaseInputs& in,
                                  LimitsChoice limits = LimitsChoice::TwoSided,
                                  Tail tail = Tail::Lower) {
  const SingleCaseAnalysisOutcome outcome = AnalyseSingleCase(analysis, in, limits, tail, {});
  if (const auto* rejection = std::get_if<CaseFieldRejection>(&outcome)) {
    ADD_FAILURE() << "rejected: " << rejection->message;
    return {};
  }
  return std::get<SingleCaseResults>(outcome);
}
