/*
 * Stores the limits and mode choices and signals a change only when a value differs.
 */
#include "desktop_models/analysis_options.h"

void AnalysisOptions::SetLimits(LimitsChoice limits) {
  if (limits == limits_) return;
  limits_ = limits;
  changed_.Emit();
}

void AnalysisOptions::SetMode(ProbabilityMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  changed_.Emit();
}
