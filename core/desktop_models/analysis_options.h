#pragma once
// The choices every analysis of the desktop program is run with: the kind of 95% limits and the
// probability mode. One object holds them for the whole program, so the worksheet, the results
// viewer and the case series read and change the same choices; the program's start-up reads the
// remembered mode into it and writes it back when it changes.

#include "analysis/case_analysis.h"
#include "desktop_models/signal.h"

class AnalysisOptions {
 public:
  LimitsChoice Limits() const { return limits_; }
  ProbabilityMode Mode() const { return mode_; }

  // Each change that alters a choice is announced once.
  void SetLimits(LimitsChoice limits);
  void SetMode(ProbabilityMode mode);

  [[nodiscard]] Signal<>::Connection OnChange(std::function<void()> call) {
    return changed_.Connect(std::move(call));
  }

 private:
  LimitsChoice limits_ = LimitsChoice::TwoSided;
  ProbabilityMode mode_ = ProbabilityMode::Default;
  Signal<> changed_;
};
