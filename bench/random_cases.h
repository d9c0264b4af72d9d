#pragma once
// A fixed set of random control samples and cases for the speed comparisons: moderate
// correlations, samples of 5 to 300 and cases up to some three standard errors off the line,
// drawn from a fixed seed so that every run and both engines see the same cases.

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "analysis/input_checks.h"

inline std::vector<CaseInputs> RandomCases(std::size_t count) {
  constexpr std::uint64_t kSeed = 20261217;
  std::mt19937_64 engine(kSeed);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::normal_distribution<double> normal(0.0, 1.0);
  std::vector<CaseInputs> cases;
  while (cases.size() < count) {
    CaseInputs in;
    in.meanX = 50 + 100 * uniform(engine);
    in.meanY = in.meanX + (uniform(engine) < 0.5 ? -1 : 1) * (1 + 20 * uniform(engine));
    in.sdX = 5 + 15 * uniform(engine);
    in.sdY = 5 + 15 * uniform(engine);
    in.n = 5 + static_cast<std::int32_t>(295 * uniform(engine));
    const double r = 0.05 + 0.9 * uniform(engine);
    const double differenceSd =
        std::sqrt(static_cast<double>(in.sdX * in.sdX + in.sdY * in.sdY - 2 * r * in.sdX * in.sdY));
    in.t = std::fabs(in.meanX - in.meanY) * std::sqrt(in.n) / differenceSd;
    in.caseX = in.meanX + 1.5 * in.sdX * normal(engine);
    const double slope = r * in.sdY / in.sdX;
    const double residualSd = in.sdY * std::sqrt(1 - r * r);
    in.caseY = in.meanY + slope * (in.caseX - in.meanX) + 2 * residualSd * normal(engine);
    cases.push_back(in);
  }
  return cases;
}
